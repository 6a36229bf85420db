#include "support/test_system.h"

#include <filesystem>
#include <fstream>

#include "platform/file.h"

namespace ztunit::test {
namespace {

AllocationFailure* pendingFailure = nullptr;

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::filesystem::path folder;
  static uint32_t count = 0;
  do {
    folder = std::filesystem::temp_directory_path() /
             ("ztunit-" + std::to_string(ProcessId()) + "-" + std::to_string(count++));
  } while (!std::filesystem::create_directory(folder));
  path_ = (folder / "").string();
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const std::string& name, const std::vector<uint8_t>& data) const {
  const std::filesystem::path file = platform::NativePath(path_ + name);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
}

AllocationFailure::AllocationFailure(uint32_t successes) : successes_(successes) { pendingFailure = this; }

AllocationFailure::~AllocationFailure() { pendingFailure = nullptr; }

bool AllocationFailure::StrikesNow() {
  if (!pendingFailure || pendingFailure->successes_-- > 0) return false;
  pendingFailure->happened_ = true;
  pendingFailure = nullptr;
  return true;
}

}  // namespace ztunit::test

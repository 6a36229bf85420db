#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/file.h"
#include "support/test_registry.h"
#include "support/test_system.h"

namespace ztunit::test {

namespace fs = std::filesystem;
using platform::NativePath;

void HostFree(void* block) { std::free(block); }

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").remove_filename(); }

uint32_t ProcessId() { return getpid(); }

TestRegistry::TestRegistry()
    : root_(fs::temp_directory_path() / ("ztunit-registry-" + std::to_string(ProcessId())) / "") {
  fs::remove_all(root_);
  fs::create_directory(root_);
  setenv("ZTUNIT_REGISTRY", root_.c_str(), 1);
}

TestRegistry::~TestRegistry() { fs::remove_all(root_); }

void TestRegistry::CreateKey(const std::string& key) { fs::create_directories(NativePath(root_ + key)); }

void TestRegistry::Set(const std::string& key, const std::string& name, Type, const std::vector<uint8_t>& data) {
  CreateKey(key);
  std::ofstream file(NativePath(root_ + key + "/" + name), std::ios::binary);
  file.write(reinterpret_cast<const char*>(data.data()), data.size());
}

void TestRegistry::DeleteValue(const std::string& key, const std::string& name) {
  fs::remove(NativePath(root_ + key + "/" + name));
}

void TestRegistry::DeleteKey(const std::string& key) { fs::remove_all(NativePath(root_ + key)); }

}  // namespace ztunit::test

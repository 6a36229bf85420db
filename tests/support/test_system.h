// What tests need of the computer besides its clock and registry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ztunit::test {

// Frees task memory that the module has handed out, as a host does.
void HostFree(void* block);

// The folder of the running test program, with its final separator. The stand-in modules are built into it.
std::string ProgramFolder();

uint32_t ProcessId();

// A new empty folder, removed with its contents at the end of the scope.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // With its final separator, like an installation path.
  const std::string& Path() const { return path_; }
  // `name` may hold folders, separated by backslashes; they are created.
  void Write(const std::string& name, const std::vector<uint8_t>& data) const;

 private:
  std::string path_;
};

// Makes one allocation fail, of ordinary or task memory: the one after `successes` others. Natively the test's own
// allocations count as well (those of the stand-in libraries do not), so keep the scope to the call under test.
class AllocationFailure {
 public:
  explicit AllocationFailure(uint32_t successes = 0);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;

  bool Happened() const { return happened_; }

  // Asked at each allocation.
  static bool StrikesNow();

 private:
  uint32_t successes_;
  bool happened_ = false;
};

}  // namespace ztunit::test

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ztunit::test {

// While one exists, HKEY_LOCAL_MACHINE is an empty registry of this process's own. One at a time.
// Keys are written as the module names them: "SOFTWARE\\ORVANTIC\\...". Setting a value creates its key.
class TestRegistry {
 public:
  TestRegistry();
  ~TestRegistry();
  TestRegistry(const TestRegistry&) = delete;
  TestRegistry& operator=(const TestRegistry&) = delete;

  void CreateKey(const std::string& key);
  void SetText(const std::string& key, const std::string& name, const std::string& text);
  void SetNumber(const std::string& key, const std::string& name, uint32_t number);
  void SetBinary(const std::string& key, const std::string& name, const std::vector<uint8_t>& data);
  void DeleteValue(const std::string& key, const std::string& name);
  // With everything below it.
  void DeleteKey(const std::string& key);

 private:
  enum class Type { Text, Number, Binary };
  void Set(const std::string& key, const std::string& name, Type type, const std::vector<uint8_t>& data);

  std::string root_;
};

}  // namespace ztunit::test

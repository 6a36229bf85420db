#include <objbase.h>
#include <windows.h>

#include <filesystem>
#include <stdexcept>

#include "support/test_registry.h"
#include "support/test_system.h"

namespace ztunit::test {
namespace {

// Volatile, so that nothing outlasts a test that crashes.
HKEY KeyCreate(HKEY parent, const std::string& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr)) {
    throw std::runtime_error("cannot create the registry key " + path);
  }
  return key;
}

}  // namespace

void HostFree(void* block) { CoTaskMemFree(block); }

std::string ProgramFolder() {
  char path[MAX_PATH]{};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).remove_filename().string();
}

uint32_t ProcessId() { return GetCurrentProcessId(); }

TestRegistry::TestRegistry() : root_("Software\\ztunit-registry-" + std::to_string(ProcessId())) {
  RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
  const HKEY key = KeyCreate(HKEY_CURRENT_USER, root_);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, key);
  RegCloseKey(key);
}

TestRegistry::~TestRegistry() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegDeleteTreeA(HKEY_CURRENT_USER, root_.c_str());
}

void TestRegistry::CreateKey(const std::string& key) { RegCloseKey(KeyCreate(HKEY_LOCAL_MACHINE, key)); }

void TestRegistry::Set(const std::string& key, const std::string& name, Type type, const std::vector<uint8_t>& data) {
  const DWORD kind = type == Type::Text ? REG_SZ : type == Type::Number ? REG_DWORD : REG_BINARY;
  const HKEY handle = KeyCreate(HKEY_LOCAL_MACHINE, key);
  RegSetValueExA(handle, name.c_str(), 0, kind, data.data(), data.size());
  RegCloseKey(handle);
}

void TestRegistry::DeleteValue(const std::string& key, const std::string& name) {
  RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key.c_str(), name.c_str());
}

void TestRegistry::DeleteKey(const std::string& key) { RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str()); }

}  // namespace ztunit::test

#include "platform/registry.h"

#include <windows.h>

namespace ztunit::platform {
namespace {

RegistryStatus KeyOpen(const std::string& key, HKEY& handle) {
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle);
}

}  // namespace

bool RegistryKeyExists(const std::string& key) {
  HKEY handle = nullptr;
  if (KeyOpen(key, handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

RegistryStatus RegistryBinaryRead(const std::string& key, const char* name, ByteSpan data, size_t& size) {
  HKEY handle = nullptr;
  RegistryStatus status = KeyOpen(key, handle);
  if (status != ERROR_SUCCESS) return status;
  DWORD length = data.size();
  status = RegQueryValueExA(handle, name, nullptr, nullptr, data.data(), &length);
  RegCloseKey(handle);
  if (status == ERROR_SUCCESS) size = length;
  return status;
}

}  // namespace ztunit::platform

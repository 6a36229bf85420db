#include "platform/registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/file.h"

namespace ztunit::platform {
namespace {

std::string KeyFolder(const std::string& key) {
  const char* root = std::getenv("ZTUNIT_REGISTRY");
  return NativePath(std::string(root ? root : "/etc/ztunit/registry").append("/").append(key).append("/"));
}

}  // namespace

bool RegistryKeyExists(const std::string& key) { return access(KeyFolder(key).c_str(), X_OK) == 0; }

RegistryStatus RegistryBinaryRead(const std::string& key, const char* name, ByteSpan data, size_t& size) {
  ByteVector value(data.size() + 1);
  const std::optional<size_t> length = HostFileRead(KeyFolder(key) + name, value);
  if (!length) return RegistryNotFound;
  if (*length > data.size()) return RegistryMoreData;
  std::copy_n(value.begin(), *length, data.begin());
  size = *length;
  return 0;
}

}  // namespace ztunit::platform

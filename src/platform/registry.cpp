#include "platform/registry.h"

#include <array>

namespace ztunit::platform {

RegistryStatus RegistryTextRead(const std::string& key, const char* name, std::string& text) {
  // The registry does not promise a terminator; the spare byte is one.
  std::array<char, RegistryTextCapacity + 1> buffer{};
  size_t size = 0;
  const RegistryStatus status = RegistryBinaryRead(key, name, BytesAt(buffer.data(), RegistryTextCapacity), size);
  if (status == 0) text = buffer.data();
  return status;
}

RegistryStatus RegistryNumberRead(const std::string& key, const char* name, uint32_t& number) {
  uint32_t value = 0;
  size_t size = 0;
  const RegistryStatus status = RegistryBinaryRead(key, name, RecordBytes(value), size);
  if (status == 0) number = value;
  return status;
}

}  // namespace ztunit::platform

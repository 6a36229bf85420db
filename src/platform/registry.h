// Reads under HKEY_LOCAL_MACHINE. Without Windows the registry is the directory named by ZTUNIT_REGISTRY: a key is
// a folder, a value a file that holds its bytes.
#pragma once

#include <cstdint>
#include <string>

#include "base/bytes.h"

namespace ztunit::platform {

// 0, or the registry's own error code.
using RegistryStatus = uint32_t;
constexpr RegistryStatus RegistryNotFound = 2;
constexpr RegistryStatus RegistryMoreData = 234;

constexpr size_t RegistryTextCapacity = 256;

bool RegistryKeyExists(const std::string& key);

// Reads a value of any type into the start of `data`; one that does not fit is RegistryMoreData.
RegistryStatus RegistryBinaryRead(const std::string& key, const char* name, ByteSpan data, size_t& size);

// Both leave their output alone on failure. A text has at most RegistryTextCapacity bytes, its NUL included.
RegistryStatus RegistryTextRead(const std::string& key, const char* name, std::string& text);
RegistryStatus RegistryNumberRead(const std::string& key, const char* name, uint32_t& number);

}  // namespace ztunit::platform

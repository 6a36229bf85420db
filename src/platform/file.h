#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace ztunit::platform {

// The path as this system spells it; the module's own paths use backslashes.
std::string NativePath(std::string path);

// Reads the start of a file of this computer into `data`. Gives the number of bytes read, which is less for a
// short file, or nothing when the file cannot be opened or read.
std::optional<size_t> HostFileRead(const std::string& path, ByteSpan data);

}  // namespace ztunit::platform

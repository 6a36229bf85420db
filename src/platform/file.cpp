#include "platform/file.h"

#include <algorithm>
#include <cstdio>

namespace ztunit::platform {

std::string NativePath(std::string path) {
#ifndef _WIN32
  std::replace(path.begin(), path.end(), '\\', '/');
#endif
  return path;
}

std::optional<size_t> HostFileRead(const std::string& path, ByteSpan data) {
  std::FILE* file = std::fopen(NativePath(path).c_str(), "rb");
  if (!file) return std::nullopt;
  const size_t size = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), file);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return size;
}

}  // namespace ztunit::platform

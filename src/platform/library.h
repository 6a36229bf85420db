#pragma once

#include <memory>
#include <string>

namespace ztunit::platform {

// The system's handle of the library, or null. The path may use backslashes on every system.
void* LibraryLoad(const std::string& path);
// The address of an exported function, or null.
void* LibraryEntry(void* library, const char* name);
void LibraryFree(void* library);

struct LibraryDeleter {
  void operator()(void* library) const { LibraryFree(library); }
};
using Library = std::unique_ptr<void, LibraryDeleter>;

}  // namespace ztunit::platform

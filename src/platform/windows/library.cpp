#include "platform/library.h"

#include <windows.h>

namespace ztunit::platform {

void* LibraryLoad(const std::string& path) { return LoadLibraryA(path.c_str()); }

void* LibraryEntry(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void LibraryFree(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace ztunit::platform

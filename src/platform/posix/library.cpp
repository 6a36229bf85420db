#include "platform/library.h"

#include <dlfcn.h>

#include "platform/file.h"

namespace ztunit::platform {

void* LibraryLoad(const std::string& path) {
  // An empty name would stand for the program itself.
  return path.empty() ? nullptr : dlopen(NativePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* LibraryEntry(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

void LibraryFree(void* library) {
  if (library) dlclose(library);
}

}  // namespace ztunit::platform

#include <windows.h>

#include "platform/mutex.h"

namespace ztunit::platform {
namespace {

// Stands where an extension module registers with the host's class library. The module offers that library no
// resources and no classes, so all there is to register is that it is loaded and complete.
class ExtensionModule {
 public:
  bool Register(HINSTANCE instance) {
    if (instance_ || !ZTNullDaclSecurityAttributes::Instance.SecurityAttributesGet()) return false;
    instance_ = instance;
    return true;
  }
  void Unregister() { instance_ = nullptr; }

 private:
  HINSTANCE instance_ = nullptr;
};

constinit ExtensionModule extensionModule;

}  // namespace
}  // namespace ztunit::platform

// Runs under the loader's lock: it must not read the registry, load a library or start a thread.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  using ztunit::platform::extensionModule;
  if (reason == DLL_PROCESS_ATTACH) return extensionModule.Register(instance);
  if (reason == DLL_PROCESS_DETACH) extensionModule.Unregister();
  return TRUE;
}

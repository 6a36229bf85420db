// The compiler's run-time library, which is linked in, takes one thread-local slot when the module is loaded and never
// gives it back. A process has about a thousand, and the library aborts when there is none: a host that loads the
// module for each connection would not live long. So the linker leads that one call here, and makes ModuleEntry the
// DLL's entry.
#include <windows.h>

namespace {

using SlotAllocator = DWORD WINAPI();

DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

}  // namespace

extern "C" {

extern SlotAllocator* const systemSlotAllocator asm("___real__imp__TlsAlloc@0");
extern SlotAllocator* const runtimeSlotAllocator asm("___wrap__imp__TlsAlloc@0");

static DWORD WINAPI RuntimeSlotTake() { return runtimeSlot = systemSlotAllocator(); }
SlotAllocator* const runtimeSlotAllocator = RuntimeSlotTake;

// The run-time library's own entry, around DllMain.
BOOL WINAPI DllMainCRTStartup(HINSTANCE instance, DWORD reason, void* reserved);

// Nothing of the module runs after the detach call, so only then is the slot out of use.
BOOL WINAPI ModuleEntry(HINSTANCE instance, DWORD reason, void* reserved) {
  const BOOL done = DllMainCRTStartup(instance, reason, reserved);
  if (reason == DLL_PROCESS_DETACH && runtimeSlot != TLS_OUT_OF_INDEXES) TlsFree(runtimeSlot);
  return done;
}

}  // extern "C"

// The DLL is tested as it ships: only entries of its import table are redirected, in memory.
#include "support/hooks.h"

#include <objbase.h>
#include <windows.h>

#include <cstring>

#include "support/fake_clock.h"
#include "support/test_system.h"

namespace ztunit::test {
namespace {

// Redirects the module's import `name`, if it has one, and gives the function that it led to.
template <class Function>
Function* Redirect(HMODULE module, const char* name, Function* replacement) {
  auto* base = reinterpret_cast<uint8_t*>(module);
  const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name; ++library) {
    auto* slot = reinterpret_cast<Function**>(base + library->FirstThunk);
    for (auto* entry = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk); *entry; ++entry, ++slot) {
      if (IMAGE_SNAP_BY_ORDINAL32(*entry)) continue;
      const auto* import = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + *entry);
      if (std::strcmp(reinterpret_cast<const char*>(import->Name), name) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
      Function* original = std::exchange(*slot, replacement);
      VirtualProtect(slot, sizeof *slot, protection, &protection);
      return original;
    }
  }
  return nullptr;
}

decltype(&GetTickCount) realTickCount;
decltype(&Sleep) realSleep;
decltype(&GetLocalTime) realLocalTime;
decltype(&CoTaskMemAlloc) realTaskAllocate;
void* (*realAllocate)(size_t);

DWORD WINAPI TickCountHook() { return FakeClock::Current() ? FakeClock::Current()->TickCount() : realTickCount(); }

void WINAPI SleepHook(DWORD milliseconds) {
  FakeClock::Current() ? FakeClock::Current()->Sleep(milliseconds) : realSleep(milliseconds);
}

void WINAPI LocalTimeHook(SYSTEMTIME* local) {
  if (!FakeClock::Current()) return realLocalTime(local);
  const platform::LocalTime& now = FakeClock::Current()->Now;
  *local = {now.Year, now.Month, now.DayOfWeek, now.Day, now.Hour, now.Minute, now.Second, 0};
}

void* WINAPI TaskAllocateHook(SIZE_T size) {
  return AllocationFailure::StrikesNow() ? nullptr : realTaskAllocate(size);
}

void* AllocateHook(size_t size) { return AllocationFailure::StrikesNow() ? nullptr : realAllocate(size); }

}  // namespace

void HooksInstall() {
  HMODULE module = GetModuleHandleA("ZTUNIT_PLC_TN.dll");
  // An internal test has the module's code in the program itself.
  if (!module) module = GetModuleHandleA(nullptr);
  realTickCount = Redirect(module, "GetTickCount", TickCountHook);
  realSleep = Redirect(module, "Sleep", SleepHook);
  realLocalTime = Redirect(module, "GetLocalTime", LocalTimeHook);
  realTaskAllocate = Redirect(module, "CoTaskMemAlloc", TaskAllocateHook);
  realAllocate = Redirect(module, "malloc", AllocateHook);
}

}  // namespace ztunit::test

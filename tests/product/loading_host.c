/* Loads the DLL and finds its functions by name, as a communication server does, and lets go of it again. The
   module's headers must get along with those of Windows. */
#undef WIN32_LEAN_AND_MEAN
#include <stdio.h>
#include <windows.h>
#include <ztunit/ztunit.h>

static const char ModuleName[] = "ZTUNIT_PLC_TN.dll";

static void (*Entry(HMODULE module, const char* name))(void) { return (void (*)(void))GetProcAddress(module, name); }

static const char* LoadUseAndUnload(void) {
  static ZTCpuModuleProxy cpu;
  static ZTHeaderModuleProxy header;
  static ZTPortModuleProxy port;

  const HMODULE module = LoadLibraryA(ModuleName);
  if (!module) return "does not load";
  ZtFactory* createUnit = (ZtFactory*)Entry(module, "CommunicationUNITSerialPlcTn");
  ZtResult (*closeUnit)(ZtUnit*) = (ZtResult(*)(ZtUnit*))Entry(module, "Close");
  void (*deleteUnit)(ZtUnit*) = (void (*)(ZtUnit*))Entry(module, "DeleteUNIT");
  if (!createUnit || !closeUnit || !deleteUnit) return "lacks an export";

  ZtUnit* unit = createUnit(&cpu, &header, &port);
  if (!unit || closeUnit(unit) != UNIT_E_MODULE_NOT_LOADED) return "makes no working unit";
  deleteUnit(unit);
  FreeLibrary(module);
  return GetModuleHandleA(ModuleName) ? "stays loaded" : NULL;
}

/* The lowest thread-local slot that is free. */
static DWORD FreeSlot(void) {
  const DWORD slot = TlsAlloc();
  TlsFree(slot);
  return slot;
}

int main(void) {
  const char* fault = LoadUseAndUnload();
  const DWORD slot = FreeSlot();
  for (int again = 0; again < 3 && !fault; ++again) fault = LoadUseAndUnload();
  if (!fault && FreeSlot() != slot) fault = "keeps a thread-local slot for each load";
  if (fault) fprintf(stderr, "%s %s\n", ModuleName, fault);
  return fault != NULL;
}

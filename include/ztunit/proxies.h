/* The host's handles on the CPU, HEADER and PORT modules. The host zeroes a proxy, loads it, gives it to a factory and
   keeps it until the last unit built on it is deleted. The functions here are in the hosts' static library. */
#ifndef ZTUNIT_PROXIES_H
#define ZTUNIT_PROXIES_H

#include "ztunit/module_entries.h"
#include "ztunit/types.h"

#define ZT_CPU_ENTRY(Name, count) CpuEntry##Name,
#define ZT_HEADER_ENTRY(Name, count) HeaderEntry##Name,
#define ZT_PORT_ENTRY(Name, count) PortEntry##Name,
typedef enum CpuEntry { ZT_CPU_ENTRIES(ZT_CPU_ENTRY) CpuEntryCount } CpuEntry;
typedef enum HeaderEntry { ZT_HEADER_ENTRIES(ZT_HEADER_ENTRY) HeaderEntryCount } HeaderEntry;
typedef enum PortEntry { ZT_PORT_ENTRIES(ZT_PORT_ENTRY) PortEntryCount } PortEntry;
#undef ZT_CPU_ENTRY
#undef ZT_HEADER_ENTRY
#undef ZT_PORT_ENTRY

#pragma pack(push, 1)

typedef struct ZTCpuModuleProxy {
  void* Module;                    /* the loaded library, or null */
  void* ModuleObject;              /* made by the module's creator entry; every entry receives it first */
  void* EntryCache[CpuEntryCount]; /* each entry's address, null until its first call */
} ZTCpuModuleProxy;
ZT_PIN_SIZE(ZTCpuModuleProxy, 472);
ZT_PIN_OFFSET(ZTCpuModuleProxy, EntryCache, 8);

typedef struct ZTHeaderModuleProxy {
  void* Module;
  void* ModuleObject;
  void* EntryCache[HeaderEntryCount];
} ZTHeaderModuleProxy;
ZT_PIN_SIZE(ZTHeaderModuleProxy, 156);
ZT_PIN_OFFSET(ZTHeaderModuleProxy, EntryCache, 8);

typedef struct ZTPortModuleProxy {
  void* Module;
  void* ModuleObject;
  void* EntryCache[PortEntryCount];
} ZTPortModuleProxy;
ZT_PIN_SIZE(ZTPortModuleProxy, 168);
ZT_PIN_OFFSET(ZTPortModuleProxy, EntryCache, 8);

#pragma pack(pop)

/* The entries that load and unload a module, as the loader calls them, in the C calling convention. entry_types.h gives
   these and every other entry their types. */
typedef void* (*ZtModuleCreator)(void);        /* the entry that "Class NAME" names: the module's object, or null */
typedef void (*ZtModuleDelete)(void* object);  /* DeleteCPU, DeleteHEADER, DeletePORT */
typedef ZtResult (*ZtPortClose)(void* object); /* the PORT module's Close, which runs before DeletePORT */

/* The static library is MinGW's. A host of another toolchain fills a zeroed proxy itself, as the loader does. Under
   HKEY_LOCAL_MACHINE\SOFTWARE\ORVANTIC\KorvenZentraq\Communication the key CPU\<id1>\<id2>\<id3>,
   HEADER\<id1>\<id2>\<id3> or PORT\<id>, each id as four upper-case hexadecimal digits, holds two texts: "DLL NAME",
   the library's file name, and "Class NAME", its creator entry, a ZtModuleCreator.
     Module        LoadLibraryA of the directory joined with "DLL NAME": the unit finds the entries in it by name
     ModuleObject  what the creator returns; null is a failure
     EntryCache    all null; the unit binds each entry at its first call
   To unload a proxy: for a PORT proxy, Close(object) first; then DeleteCPU, DeleteHEADER or DeletePORT(object),
   FreeLibrary(Module), and zero the proxy again. */

#ifdef __cplusplus
extern "C" {
#endif

/* Load the module that the registry lists under these ids into an empty proxy. The library's file name is joined to
   `directory` as it is, so that must end in a separator. Unload the proxy after a failure too. */
ZtResult CpuModuleLoad(ZTCpuModuleProxy* proxy, const char* directory, uint32_t id1, uint32_t id2, uint32_t id3);
ZtResult HeaderModuleLoad(ZTHeaderModuleProxy* proxy, const char* directory, uint32_t id1, uint32_t id2, uint32_t id3);
ZtResult PortModuleLoad(ZTPortModuleProxy* proxy, const char* directory, uint32_t id);

/* Destroy the module's object and release its library. The PORT module is closed first. */
void CpuModuleUnload(ZTCpuModuleProxy* proxy);
void HeaderModuleUnload(ZTHeaderModuleProxy* proxy);
void PortModuleUnload(ZTPortModuleProxy* proxy);

/* Call an entry with as many `arguments` as module_entries.h lists for it: numbers, addresses, or for a string object
   passed by value its text. They answer the entry's result, UNIT_E_MODULE_NOT_LOADED or UNIT_E_ENTRY_MISSING.
   HeaderMake1 to HeaderMake6, HeaderMakeVnYSend and FooterMake1 have no result and always answer 0. */
ZtResult CpuModuleCall(ZTCpuModuleProxy* proxy, CpuEntry entry, const uintptr_t* arguments);
ZtResult HeaderModuleCall(ZTHeaderModuleProxy* proxy, HeaderEntry entry, const uintptr_t* arguments);
ZtResult PortModuleCall(ZTPortModuleProxy* proxy, PortEntry entry, const uintptr_t* arguments);

#ifdef __cplusplus
}
#endif

#endif

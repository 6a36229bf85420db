// The hosts' side of the proxies. This file goes into their static library, not into the module.
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "modules/port_module.h"
#include "modules/registry_keys.h"
#include "platform/registry.h"

namespace ztunit {
namespace {

std::string ModuleKey(const char* kind, std::initializer_list<uint32_t> ids) {
  std::string key = std::string(CommunicationKey) + '\\' + kind;
  for (const uint32_t id : ids) {
    char level[sizeof "\\FFFF"];
    std::snprintf(level, sizeof level, "\\%04X", static_cast<uint16_t>(id));
    key += level;
  }
  return key;
}

bool IsRegistered(const char* kind, std::initializer_list<uint32_t> ids) {
  return platform::RegistryKeyExists(ModuleKey(kind, ids));
}

template <class Proxy>
Result ModuleLoad(Proxy& proxy, const char* directory, const std::string& key) {
  std::string fileName;
  std::string creatorName;
  if (platform::RegistryTextRead(key, "DLL NAME", fileName) != 0 ||
      platform::RegistryTextRead(key, "Class NAME", creatorName) != 0) {
    return UNIT_E_MODULE_VALUE;
  }
  proxy = {};
  proxy.Module = platform::LibraryLoad(directory + fileName);
  if (proxy.Module == nullptr) return UNIT_E_LOAD_FAILED;
  void* const creator = platform::LibraryEntry(proxy.Module, creatorName.c_str());
  if (creator == nullptr) return UNIT_E_ENTRY_MISSING;
  proxy.ModuleObject = reinterpret_cast<ZtModuleCreator>(creator)();
  return proxy.ModuleObject != nullptr ? Success : UNIT_E_OUT_OF_MEMORY;
}

template <class Proxy>
void ModuleUnload(Proxy& proxy, const char* deleterName) {
  if (proxy.Module == nullptr) return;
  if (proxy.ModuleObject != nullptr) {
    void* const deleter = platform::LibraryEntry(proxy.Module, deleterName);
    if (deleter != nullptr) reinterpret_cast<ZtModuleDelete>(deleter)(proxy.ModuleObject);
  }
  platform::LibraryFree(proxy.Module);
  proxy = {};
}

#define ZT_ARGUMENT_COUNT(Name, count) count,
constexpr uint8_t CpuArgumentCounts[] = {ZT_CPU_ENTRIES(ZT_ARGUMENT_COUNT)};
constexpr uint8_t HeaderArgumentCounts[] = {ZT_HEADER_ENTRIES(ZT_ARGUMENT_COUNT)};
constexpr uint8_t PortArgumentCounts[] = {ZT_PORT_ENTRIES(ZT_ARGUMENT_COUNT)};
#undef ZT_ARGUMENT_COUNT
constexpr size_t ArgumentCountMax = 8;

// Grows the index list until it covers `count` arguments, then makes the call.
template <class Proxy, class Entry, size_t... Index>
Result Invoke(ModuleProxy<Proxy, Entry> module, Entry entry, [[maybe_unused]] const uintptr_t* arguments,
              [[maybe_unused]] size_t count, std::index_sequence<Index...>) {
  if constexpr (sizeof...(Index) < ArgumentCountMax) {
    if (sizeof...(Index) < count) {
      return Invoke(module, entry, arguments, count, std::make_index_sequence<sizeof...(Index) + 1>());
    }
  }
  return module.template Invoke<Result>(entry, arguments[Index]...);
}

template <class Proxy, class Entry, size_t EntryCount>
Result ModuleCall(Proxy* proxy, Entry entry, const uintptr_t* arguments, const uint8_t (&counts)[EntryCount]) {
  if (static_cast<size_t>(entry) >= EntryCount) return UNIT_E_ENTRY_MISSING;
  const ModuleProxy<Proxy, Entry> module(proxy);
  ZT_TRY(module.Bind(entry));
  return Invoke(module, entry, arguments, counts[entry], std::index_sequence<>());
}

bool HasResult(HeaderEntry entry) {
  return (entry < HeaderEntryHeaderMake1 || entry > HeaderEntryHeaderMakeVnYSend) && entry != HeaderEntryFooterMake1;
}

}  // namespace
}  // namespace ztunit

using namespace ztunit;

ZtResult CpuModuleLoad(ZTCpuModuleProxy* proxy, const char* directory, uint32_t id1, uint32_t id2, uint32_t id3) try {
  if (IsRegistered("CPU", {id1, id2, id3})) return ModuleLoad(*proxy, directory, ModuleKey("CPU", {id1, id2, id3}));
  return IsRegistered("CPU", {id1}) ? UNIT_E_CPU_UNKNOWN : UNIT_E_CPU_MISMATCH;
} catch (const std::bad_alloc&) {
  return UNIT_E_OUT_OF_MEMORY;
}

ZtResult HeaderModuleLoad(ZTHeaderModuleProxy* proxy, const char* directory, uint32_t id1, uint32_t id2,
                          uint32_t id3) try {
  if (IsRegistered("HEADER", {id1, id2, id3})) {
    return ModuleLoad(*proxy, directory, ModuleKey("HEADER", {id1, id2, id3}));
  }
  if (!IsRegistered("HEADER", {id1})) return UNIT_E_CPU_MISMATCH;
  return IsRegistered("HEADER", {id1, id2}) ? UNIT_E_CPU_UNKNOWN : UNIT_E_HEADER_ID;
} catch (const std::bad_alloc&) {
  return UNIT_E_OUT_OF_MEMORY;
}

ZtResult PortModuleLoad(ZTPortModuleProxy* proxy, const char* directory, uint32_t id) try {
  return IsRegistered("PORT", {id}) ? ModuleLoad(*proxy, directory, ModuleKey("PORT", {id})) : UNIT_E_PORT_ID;
} catch (const std::bad_alloc&) {
  return UNIT_E_OUT_OF_MEMORY;
}

void CpuModuleUnload(ZTCpuModuleProxy* proxy) { ModuleUnload(*proxy, "DeleteCPU"); }

void HeaderModuleUnload(ZTHeaderModuleProxy* proxy) { ModuleUnload(*proxy, "DeleteHEADER"); }

void PortModuleUnload(ZTPortModuleProxy* proxy) {
  PortModule(proxy).Close();
  ModuleUnload(*proxy, "DeletePORT");
}

ZtResult CpuModuleCall(ZTCpuModuleProxy* proxy, CpuEntry entry, const uintptr_t* arguments) {
  if (entry != CpuEntryStatusLatchSizeSet) return ModuleCall(proxy, entry, arguments, CpuArgumentCounts);
  const uintptr_t size = static_cast<uint8_t>(arguments[0]);
  return ModuleCall(proxy, entry, &size, CpuArgumentCounts);
}

ZtResult HeaderModuleCall(ZTHeaderModuleProxy* proxy, HeaderEntry entry, const uintptr_t* arguments) {
  const Result result = ModuleCall(proxy, entry, arguments, HeaderArgumentCounts);
  return HasResult(entry) ? result : Success;
}

ZtResult PortModuleCall(ZTPortModuleProxy* proxy, PortEntry entry, const uintptr_t* arguments) {
  return ModuleCall(proxy, entry, arguments, PortArgumentCounts);
}

#pragma once

#include <type_traits>

#include "base/result.h"
#include "platform/library.h"
#include "ztunit/entry_types.h"
#include "ztunit/proxies.h"

namespace ztunit {

// The names under which a module exports its entries.
#define ZT_ENTRY_NAME(Name, count) #Name,
inline const char* EntryName(CpuEntry entry) {
  static constexpr const char* Names[] = {ZT_CPU_ENTRIES(ZT_ENTRY_NAME)};
  return Names[entry];
}
inline const char* EntryName(HeaderEntry entry) {
  static constexpr const char* Names[] = {ZT_HEADER_ENTRIES(ZT_ENTRY_NAME)};
  return Names[entry];
}
inline const char* EntryName(PortEntry entry) {
  static constexpr const char* Names[] = {ZT_PORT_ENTRIES(ZT_ENTRY_NAME)};
  return Names[entry == PortEntryRouteOpen ? PortEntryOpen : entry];
}
#undef ZT_ENTRY_NAME

// Each entry's type takes the module's object and as many arguments as module_entries.h lists.
template <class Function>
struct EntryArity;
template <class Value, class... Arguments>
struct EntryArity<Value(void*, Arguments...)> {
  static constexpr size_t Count = sizeof...(Arguments);
};
using ZtPortRouteOpenEntry = ZtPortOpenEntry;
#define ZT_CPU_ARITY(Name, count) static_assert(EntryArity<ZtCpu##Name##Entry>::Count == (count), #Name);
#define ZT_HEADER_ARITY(Name, count) static_assert(EntryArity<ZtHeader##Name##Entry>::Count == (count), #Name);
#define ZT_PORT_ARITY(Name, count) static_assert(EntryArity<ZtPort##Name##Entry>::Count == (count), #Name);
ZT_CPU_ENTRIES(ZT_CPU_ARITY)
ZT_HEADER_ENTRIES(ZT_HEADER_ARITY)
ZT_PORT_ENTRIES(ZT_PORT_ARITY)
#undef ZT_CPU_ARITY
#undef ZT_HEADER_ARITY
#undef ZT_PORT_ARITY
static_assert(std::is_same_v<ZtModuleCreator, ZtModuleCreatorEntry*> &&
              std::is_same_v<ZtModuleDelete, ZtModuleDeleteEntry*> && std::is_same_v<ZtPortClose, ZtPortCloseEntry*>);

// Calls a module's entries through the host's proxy, binding each by name on its first call.
template <class Proxy, class Entry>
class ModuleProxy {
 public:
  explicit ModuleProxy(Proxy* proxy) : proxy_(proxy != nullptr ? proxy : &empty_) {}

  Result Bind(Entry entry) const {
    if (proxy_->Module == nullptr || proxy_->ModuleObject == nullptr) [[unlikely]] {
      return UNIT_E_MODULE_NOT_LOADED;
    }
    return proxy_->EntryCache[entry] != nullptr ? Success : LookUp(entry);
  }

  // The entry must be bound.
  template <class Value, class... Arguments>
  Value Invoke(Entry entry, Arguments... arguments) const {
    const auto function = reinterpret_cast<Value (*)(void*, Arguments...)>(proxy_->EntryCache[entry]);
    return function(proxy_->ModuleObject, arguments...);
  }

 protected:
  // The entry's type of entry_types.h, which the arguments are converted to.
  template <class Function, class... Arguments>
  Result Call(Entry entry, Arguments... arguments) const {
    ZT_TRY(Bind(entry));
    return Typed<Function>(entry)(proxy_->ModuleObject, arguments...);
  }

  // For an entry without a result, which does nothing when it cannot be bound.
  template <class Function, class... Arguments>
  void Run(Entry entry, Arguments... arguments) const {
    if (Bind(entry) == Success) Typed<Function>(entry)(proxy_->ModuleObject, arguments...);
  }

  // For an entry that answers a size, which a failure to bind must not be mistaken for.
  template <class Function>
  Result SizeGet(Entry entry, uint32_t& size) const {
    ZT_TRY(Bind(entry));
    size = Typed<Function>(entry)(proxy_->ModuleObject);
    return Success;
  }

 private:
  template <class Function>
  Function* Typed(Entry entry) const {
    return reinterpret_cast<Function*>(proxy_->EntryCache[entry]);
  }

  [[gnu::cold]] Result LookUp(Entry entry) const {
    proxy_->EntryCache[entry] = platform::LibraryEntry(proxy_->Module, EntryName(entry));
    return proxy_->EntryCache[entry] != nullptr ? Success : UNIT_E_ENTRY_MISSING;
  }

  // Stands in for a null proxy. Nothing is ever bound in it.
  static inline Proxy empty_{};

  Proxy* proxy_;
};

}  // namespace ztunit

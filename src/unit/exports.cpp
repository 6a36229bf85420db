// The exported operations. Each calls the unit's method of the same name, and adds no lock or conversion.
#include "base/allocation.h"
#include "unit/size_query.h"
#include "unit/unit.h"

namespace ztunit {
namespace {

template <bool Sized, class Method, class... Arguments>
Result Run(std::string_view operation, Method method, ZtUnit* unit, Arguments... arguments) {
  const auto call = [&] { return CatchOutOfMemory([&] { return (unit->*method)(arguments...); }); };
  if constexpr (Sized) {
    return SizedRead(operation, arguments...).Run(*static_cast<ZTCommunicationUNIT*>(unit), call);
  } else {
    return call();
  }
}

}  // namespace
}  // namespace ztunit

#define ZT_OPERATION(Name, count)                                                                        \
  ZtResult Name(ZtUnit* unit ZT_MORE_PARAMETERS(decltype(::Name), count)) {                              \
    return ztunit::Run<ztunit::IsSizedRead(#Name)>(#Name, &ZtUnit::Name, unit ZT_MORE_ARGUMENTS(count)); \
  }
#include "unit/operations.def"

void DeleteUNIT(ZtUnit* unit) { delete unit; }

void StatusInitialize(ZtUnit* unit, uint32_t value) {
  static_cast<ztunit::ZTCommunicationUNIT*>(unit)->Status.Initialize(value);
}

// The exported operations. Each calls the unit's method of the same name, and adds no check, lock or conversion.
#include "base/allocation.h"
#include "unit/unit.h"

#define ZT_OPERATION(Name, count)                                                     \
  ZtResult Name(ZtUnit* unit ZT_MORE_PARAMETERS(decltype(::Name), count)) {           \
    return ztunit::CatchOutOfMemory([&] { return unit->Name(ZT_ARGUMENTS(count)); }); \
  }
#include "unit/operations.def"

void DeleteUNIT(ZtUnit* unit) { delete unit; }

void StatusInitialize(ZtUnit* unit, uint32_t value) {
  static_cast<ztunit::ZTCommunicationUNIT*>(unit)->Status.Initialize(value);
}

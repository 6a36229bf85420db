#pragma once

#include "protocol/compat/compat_unit.h"

namespace ztunit {

void HeaderMake3Call(CompatUnit& unit, uint32_t dataLength);

}  // namespace ztunit

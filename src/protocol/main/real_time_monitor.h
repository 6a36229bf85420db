#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// RealTimeMonGetBufferSize without its checks, as some routes serve it: `size` may be null.
Result RealTimeMonGetBufferSizeCommand(MainUnit& unit, uint16_t* size);

}  // namespace ztunit

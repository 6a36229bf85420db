#pragma once

#include "protocol/compat/compat_unit.h"

namespace ztunit {

void HeaderMake3Call(CompatUnit& unit, uint32_t dataLength);

// Tries the route's SendReceiveOnce again after each fault of the line, and does nothing else about it.
Result LineExchange(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);

}  // namespace ztunit

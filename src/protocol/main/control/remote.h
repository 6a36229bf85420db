#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Reads (function 0) or writes (function 1) a station's offline-test state. The reply replaces both bytes.
Result RemoteOfflineTestCommand(MainUnit& unit, uint8_t& function, uint8_t& value);

}  // namespace ztunit

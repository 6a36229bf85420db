#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// The address of the station's network module with this number, counted from 1, or UNIT_E_TARGET.
Result XnetKEnableCheck(MainUnit& unit, uint32_t entry, uint8_t& network, uint8_t& station);

}  // namespace ztunit

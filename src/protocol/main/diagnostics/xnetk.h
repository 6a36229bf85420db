#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// The operations of these names, behind their check of the route.
Result StationMonitorXnetKBody(MainUnit& unit, uint32_t channel, uint32_t station, uint32_t* length, void* data);
Result ConnectionOrderInformationGetXnetKBody(MainUnit& unit, uint32_t channel, uint32_t* length, void* data,
                                              uint32_t* hasOrder);

}  // namespace ztunit

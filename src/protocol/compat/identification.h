#pragma once

#include "protocol/model_read.h"

namespace ztunit {

Result CpuModelRead(CompatUnit& unit, uint32_t option, ModelReport& report);

// The same from a controller whose report is longer.
Result CpuModelRead2(CompatUnit& unit, uint32_t option, ModelReport& report);

// Confirms the model and sends the access code, in the forms that the route has. For the connected station.
Result AccessHandshake(CompatUnit& unit);

}  // namespace ztunit

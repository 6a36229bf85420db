// The errors that T-series and VnHK controllers remember: their intelligent units' and their own.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result IntelligentUnitErrorLogCountReadTn(MainUnit& unit, uint32_t* kind, uint32_t* value1, uint32_t* value2);
Result IntelligentUnitErrorLogDataReadTn(MainUnit& unit, int32_t first, int32_t* count, uint32_t* size, void** records,
                                         uint32_t* kind, uint32_t* value1, uint32_t* value2, uint32_t* next);
Result IntelligentUnitErrorLogDataClearTn(MainUnit& unit);

Result BreakdownHistoryClearTn(MainUnit& unit, uint16_t station, uint32_t module);

}  // namespace ztunit

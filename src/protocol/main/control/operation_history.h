// The controller's history of what was done to it. Only some routes serve it.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result OperationHistoryAddressReadCommand(MainUnit& unit, uint64_t* newest, uint64_t* oldest);
Result OperationHistoryAddressClearCommand(MainUnit& unit);
Result OperationHistoryDataReadBody(MainUnit& unit, uint32_t startLow, uint32_t startHigh, uint32_t endLow,
                                    uint32_t endHigh, int32_t size, void* buffer, uint64_t* first, uint64_t* last,
                                    uint32_t* total);

}  // namespace ztunit

// The registrations of devices on T-series and VnHK controllers.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/monitor.h"

namespace ztunit {

// Writes the monitor's image into a work table instead of a file.
Result DeviceMonitorRegistTn(MainUnit& unit, const ZtString* names, uint32_t* points, int32_t count);

Result DeviceOperationRegistTn(MainUnit& unit, int32_t mode, int32_t count, const DeviceOperationEntry* entries,
                               uint32_t* failed);
Result DeviceOperationStatusReadTn(MainUnit& unit, int32_t* count, uint32_t* status, DeviceOperationEntry* entries);

}  // namespace ztunit

// What only T-series, VnHK and VnZ controllers tell of themselves.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/drives.h"

namespace ztunit {

Result DriveCapacityInformationGetTn(MainUnit& unit, uint32_t drive, DriveCapacity* capacity);
Result ProductNumberInformationReadTn(MainUnit& unit, uint32_t ioNumber, int32_t* size, void* buffer);
Result ExtSRAMInformationReadVnZ(MainUnit& unit, uint32_t selector, uint32_t* size, void* buffer);

}  // namespace ztunit

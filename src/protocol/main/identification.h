// Whether a CPU has the encrypted session, and the reads that such a CPU serves before the login.
#pragma once

#include "protocol/main/main_unit.h"
#include "ztunit/cpu_records.h"

namespace ztunit {

Result CpuIdentityRead(MainUnit& unit, Identity& identity);

// Takes the addressed CPU's identity, and the limits that go with the session's framing. A CPU that does not know the
// command is no failure: OpenInitial keeps the identity it had, a visit to another CPU goes on without one.
Result CpuIdentityAdopt(MainUnit& unit);
Result TargetIdentityAdopt(MainUnit& unit);

// SD282 to SD311.
Result DeviceTableDataRead(MainUnit& unit, ByteSpan registers);

// DeviceBatchRead without a logged-in user.
Result Command0420(MainUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data);

}  // namespace ztunit

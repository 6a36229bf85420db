// The backups of T-series and VnHK controllers, and their check of the program memory.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result BackupDataTn(MainUnit& unit);
Result BackupDataCancelTn(MainUnit& unit, uint32_t* value);
Result BackupDataResultReadTn(MainUnit& unit, uint32_t* state, uint32_t* code);
Result SetBackupFlagTn(MainUnit& unit, uint32_t closeFlag, uint32_t deleteFlag);

Result RemoteBackupDeviceDataTn(MainUnit& unit);
Result RemoteBackupDeviceDataDeleteTn(MainUnit& unit);
Result RemoteBackupDeviceDataResultReadTn(MainUnit& unit, uint32_t* state, uint32_t* code);

Result CpuBackupToMemoryCardDataSizeReadTn(MainUnit& unit, uint32_t drive, uint32_t* size);
Result CpuBackupToMemoryCardPrepareTn(MainUnit& unit, uint32_t mode);
Result CpuBackupToMemoryCardStartTn(MainUnit& unit, uint32_t drive, uint32_t flag, uint32_t option, uint32_t mode,
                                    const char* text);
Result CpuRestoreFromMemoryCardTn(MainUnit& unit);

Result VerifyProgramMemoryTn(MainUnit& unit);
Result ReadVerifyProgramMemoryResultTn(MainUnit& unit, uint32_t* result, uint32_t* state);

}  // namespace ztunit

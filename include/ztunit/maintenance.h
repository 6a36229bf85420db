#ifndef ZTUNIT_MAINTENANCE_H
#define ZTUNIT_MAINTENANCE_H

#include "ztunit/types.h"

ZT_API ZtResult CpuInitial(ZtUnit* unit);
ZT_API ZtResult PrivateCommunicateCCPU(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CpuAllClear(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UnitChangeRequest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult UnitChangeRenew(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult UnitChangeRestart(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult UnitChangeConfirmation(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult OSWriteStart(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult OSWrite(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult OSWriteEnd(ZtUnit* unit);
ZT_API ZtResult OSRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult OperationHistoryAddressRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult OperationHistoryDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                         uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9);
ZT_API ZtResult OperationHistoryAddressClear(ZtUnit* unit);
ZT_API ZtResult BackupDataCancel(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteBackupDeviceData(ZtUnit* unit);
ZT_API ZtResult RemoteBackupDeviceDataDelete(ZtUnit* unit);
ZT_API ZtResult RemoteBackupDeviceDataResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult BackupData(ZtUnit* unit);
ZT_API ZtResult BackupDataResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SetBackupFlag(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CpuBackupToMemoryCardPrepare(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult CpuBackupToMemoryCardStart(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5);
ZT_API ZtResult CpuRestoreFromMemoryCard(ZtUnit* unit);
ZT_API ZtResult CpuBackupToMemoryCardDataSizeRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult VerifyProgramMemory(ZtUnit* unit);
ZT_API ZtResult ReadVerifyProgramMemoryResult(ZtUnit* unit, uint32_t a1, uint32_t a2);

#endif

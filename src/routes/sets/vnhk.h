#pragma once

#include "protocol/families/backup.h"
#include "protocol/families/buffer_memory.h"
#include "protocol/families/ccief.h"
#include "protocol/families/device_registrations.h"
#include "protocol/families/error_log.h"
#include "protocol/families/files.h"
#include "protocol/families/information.h"
#include "protocol/families/open_initial.h"
#include "protocol/families/programs/files.h"
#include "protocol/families/programs/run_writes.h"
#include "protocol/families/slmp.h"
#include "protocol/main/control/operation_history.h"
#include "protocol/main/link/open.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/encryption.h"
#include "protocol/open_parameter.h"
#include "routes/sets/ccief.h"

namespace ztunit {

// The forms of a VnHK controller, which two routes to a T-series controller take without the rest of the set.
template <class Parent, class Base = CCIEFForms<Parent>>
class VnHKForms : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(OpenInitial, 2, OpenInitialTn)
  ZT_FORWARD(DeviceMonitorRegist, 3, DeviceMonitorRegistTn)
  ZT_FORWARD(DeviceOperationRegist, 4, DeviceOperationRegistTn)
  ZT_FORWARD(DeviceOperationStatusRead, 3, DeviceOperationStatusReadTn)
  ZT_FORWARD(SpecialUnitDataRead, 4, SpecialUnitDataReadVnHK)
  ZT_FORWARD(SpecialUnitDataWrite, 4, SpecialUnitDataWriteVnHK)

  ZT_FORWARD(BackupData, 0, BackupDataTn)
  ZT_FORWARD(BackupDataCancel, 1, BackupDataCancelTn)
  ZT_FORWARD(BackupDataResultRead, 2, BackupDataResultReadTn)
  ZT_FORWARD(SetBackupFlag, 2, SetBackupFlagTn)
  ZT_FORWARD(RemoteBackupDeviceData, 0, RemoteBackupDeviceDataTn)
  ZT_FORWARD(RemoteBackupDeviceDataDelete, 0, RemoteBackupDeviceDataDeleteTn)
  ZT_FORWARD(RemoteBackupDeviceDataResultRead, 2, RemoteBackupDeviceDataResultReadTn)
  ZT_FORWARD(CpuBackupToMemoryCardDataSizeRead, 2, CpuBackupToMemoryCardDataSizeReadTn)
  ZT_FORWARD(CpuBackupToMemoryCardPrepare, 1, CpuBackupToMemoryCardPrepareTn)
  ZT_FORWARD(CpuBackupToMemoryCardStart, 5, CpuBackupToMemoryCardStartTn)
  ZT_FORWARD(CpuRestoreFromMemoryCard, 0, CpuRestoreFromMemoryCardTn)
  ZT_FORWARD(VerifyProgramMemory, 0, VerifyProgramMemoryTn)
  ZT_FORWARD(ReadVerifyProgramMemoryResult, 2, ReadVerifyProgramMemoryResultTn)

  ZT_FORWARD(DriveCapacityInformationGet, 2, DriveCapacityInformationGetTn)
  ZT_FORWARD(ProductNumberInformationRead, 3, ProductNumberInformationReadTn)
  ZT_FORWARD(IntelligentUnitErrorLogCountRead, 3, IntelligentUnitErrorLogCountReadTn)
  ZT_FORWARD(IntelligentUnitErrorLogDataRead, 8, IntelligentUnitErrorLogDataReadTn)
  ZT_FORWARD(IntelligentUnitErrorLogDataClear, 0, IntelligentUnitErrorLogDataClearTn)

  ZT_FORWARD(SLMPDataSendReceive, 5, SLMPDataSendReceiveTn)
  ZT_FORWARD(SLMPRelayDataSendReceive, 8, SLMPRelayDataSendReceiveTn)

  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEFAll2, 3, ConfigurationMonitorInformationGetCCIEFAll2Tn)
  ZT_FORWARD(DisconnectStationGetCCIEF, 3, DisconnectStationGetCCIEFTn)
  ZT_FORWARD(SelectStInformationGetCCIEF2, 4, SelectStInformationGetCCIEF2Tn)
  ZT_FORWARD(SelectStInformationGetCCIEFEX, 4, SelectStInformationGetCCIEFEXTn)
  ZT_FORWARD(DeleteDisconnectStationCCIEF, 1, DeleteDisconnectStationCCIEFTn)
  ZT_FORWARD(IPCommunicationTest, 8, IPCommunicationTestTn)

  ZT_FORWARD(FileRead, 5, FileReadVnHK)
  ZT_FORWARD(FileRead2, 5, FileRead2VnHK)
  ZT_FORWARD(FileWrite, 5, FileWriteVnHK)
  ZT_FORWARD(FilePartsWrite, 6, FilePartsWriteVnHK)
  ZT_FORWARD(CommonHeaderWrite, 5, CommonHeaderWriteVnHK)
  ZT_FORWARD(FileCloseSafe, 2, FileCloseSafeTn)
  ZT_FORWARD(FileDeleteSafe, 1, FileDeleteSafeTn)
  ZT_FORWARD(RemotePasswordFileEntryAdd, 1, RemotePasswordFileEntryAddTn)

  // Programs
  ZT_FORWARD(ProgramRunSizeRead, 3, ProgramRunSizeReadTn)
  ZT_FORWARD(SfcBlockRunWrite, 11, SfcBlockRunWriteTn)
  ZT_FORWARD(ProgramFileRead, 4, ProgramFileReadVnHK)
  ZT_FORWARD(ProgramFileWriteSequence, 4, ProgramFileWriteSequenceTn)
  ZT_FORWARD(DriveFileWrite, 4, DriveFileWriteTn)
  ZT_FORWARD(DriveFileWrite2, 5, DriveFileWrite2Tn)
  ZT_FORWARD(VMBFileWrite, 1, VMBFileWriteTn)
  ZT_FORWARD(RedundantVMBFileWrite, 2, RedundantVMBFileWriteTn)
};

// Routes to a VnHK controller, and the base of most others.
template <class Parent, class Base = VnHKForms<Parent>>
class VnHKOperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(BreakdownHistoryClear, 2, BreakdownHistoryClearTn)
  ZT_FORWARD(OperationHistoryAddressRead, 2, OperationHistoryAddressReadCommand)
  ZT_FORWARD(OperationHistoryDataRead, 9, OperationHistoryDataReadBody)
  ZT_FORWARD(OperationHistoryAddressClear, 0, OperationHistoryAddressClearCommand)

  Result Open(OpenParameter* parameter) override {
    ZT_TRY(Base::Open(parameter));
    if (TakesSmallRequests(this->PortOpenParameter)) SmallRequestsLower(*this);
    return this->RequestLimitsSet();
  }

  // Runs again whenever the framing or the session changes. It takes or gives back only the room, so the limits that
  // the controller's capability record lowered at OpenInitial stay.
  Result RequestLimitsSet() override { return TrailerLimitsAdjust(*this); }
};

}  // namespace ztunit

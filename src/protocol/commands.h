// Every controller command, by main and sub code.
#pragma once

#include "protocol/frame.h"

namespace ztunit::command {

// Identity and state
constexpr Command CpuModelRead{0x01, 0x01};
constexpr Command ClockDataRead{0x01, 0x02};
constexpr Command AccessCode{0x01, 0x03};
constexpr Command ClockDataRead2{0x01, 0x04};
constexpr Command Handshake{0x01, 0x13};
constexpr Command AuthenticationAnswer{0x01, 0x14};
constexpr Command VFRunModeRead{0x01, 0x20};
constexpr Command CpuAccessPasswordRead{0x01, 0x21};
constexpr Command RomMarkingStatusRead{0x01, 0x27};
constexpr Command SystemLogLatch{0x01, 0x28};
constexpr Command VFCpuInitial{0x01, 0x2F};
constexpr Command UserLoginChallenge{0x01, 0x31};
constexpr Command UserLoginAnswer{0x01, 0x32};
constexpr Command UserInformationCountRead{0x01, 0x33};
constexpr Command SecurityKeyNameRead{0x01, 0x41};
constexpr Command SecurityKeyChallenge{0x01, 0x42};
constexpr Command SecurityKeyAnswer{0x01, 0x43};
constexpr Command AllUserInfoRead{0x01, 0x60};
constexpr Command UserInfoRead{0x01, 0x61};
constexpr Command CpuIdentityRead{0x01, 0x62};
constexpr Command UserAuthenticationSettingsRead{0x01, 0x63};

// Reading files; network tests
constexpr Command FileList{0x02, 0x01};
constexpr Command FileListEx{0x02, 0x02};
constexpr Command FileSearch{0x02, 0x03};
constexpr Command DriveInformationRead{0x02, 0x05};
constexpr Command FileDataRead{0x02, 0x06};
constexpr Command ProgramDataRead{0x02, 0x08};
constexpr Command ParameterDataRead{0x02, 0x0A};
constexpr Command SfcDataRead{0x02, 0x0C};
constexpr Command LoopTest{0x02, 0x10};
constexpr Command ProgramInformationRead{0x02, 0x10};
constexpr Command ConfigurationTest{0x02, 0x20};
constexpr Command StationOrderTest{0x02, 0x30};
constexpr Command CommunicationTest{0x02, 0x40};

// Reading devices
constexpr Command DeviceBatchRead{0x04, 0x01};
constexpr Command DeviceRandomRead1{0x04, 0x02};
constexpr Command DeviceRandomRead2{0x04, 0x03};
constexpr Command DeviceSizeRead{0x04, 0x05};
constexpr Command DeviceBlockRead{0x04, 0x06};
constexpr Command AnonymousDeviceRead{0x04, 0x20};
constexpr Command DeviceTableDataRead{0x04, 0x21};

// Reading memory
constexpr Command MemoryRead{0x05, 0x02};
constexpr Command MemoryRead2{0x05, 0x03};

// Reading special units
constexpr Command SpecialUnitRead{0x06, 0x01};

// Parameters
constexpr Command ParameterActivate{0x07, 0x01};

// Registrations
constexpr Command MonitorRegist{0x08, 0x01};
constexpr Command MonitorRead{0x08, 0x02};
constexpr Command SamplingTraceRegist{0x08, 0x03};
constexpr Command StatusLatchTraceRegist{0x08, 0x04};
constexpr Command ScanTimeRegist{0x08, 0x05};
constexpr Command ProgramListRegist{0x08, 0x06};
constexpr Command IntProgramListRegist{0x08, 0x07};
constexpr Command FileLock{0x08, 0x08};
constexpr Command SfcTraceRegist{0x08, 0x09};
constexpr Command RandomReadConditionRegist{0x08, 0x0A};
constexpr Command KeywordRegist{0x08, 0x0B};
constexpr Command ProgramMonitorRegist{0x08, 0x0E};
constexpr Command DataLoggingSettingBegin{0x08, 0x19};
constexpr Command DataLoggingSettingEnd{0x08, 0x1A};
constexpr Command DataLoggingSetting{0x08, 0x1B};
constexpr Command RemoteOfflineTest{0x08, 0xFF};

// Debugging
constexpr Command ProgramTraceRegist{0x09, 0x01};
constexpr Command SimulationRegist{0x09, 0x02};
constexpr Command PartsRegist{0x09, 0x03};
constexpr Command PartsRun{0x09, 0x04};
constexpr Command SkipRunRegist{0x09, 0x05};
constexpr Command SfcBlockBreakRegist{0x09, 0x06};
constexpr Command SfcStepBreakRegist{0x09, 0x07};
constexpr Command SfcBlockRun{0x09, 0x08};
constexpr Command SfcStepRun{0x09, 0x09};
constexpr Command SfcOneStepRun{0x09, 0x0A};
constexpr Command SfcBlockEnd{0x09, 0x0B};
constexpr Command SfcStepEnd{0x09, 0x0C};
constexpr Command SfcStepReset{0x09, 0x0D};

// Labels in programs
constexpr Command LabelSearch{0x0A, 0x01};
constexpr Command LabelConversion{0x0A, 0x03};

// Work devices
constexpr Command MonitorConditionRead{0x0B, 0x01};
constexpr Command WorkDeviceWrite{0x0B, 0x03};
constexpr Command SystemInformationRead{0x0B, 0x05};
constexpr Command UnitChangeRequest{0x0B, 0x0A};
constexpr Command UnitChangeRenew{0x0B, 0x0B};
constexpr Command UnitChangeRestart{0x0B, 0x0C};
constexpr Command UnitChangeStatus{0x0B, 0x0D};
constexpr Command CpuBackupPrepare{0x0B, 0x0E};
constexpr Command CpuBackupStart{0x0B, 0x0F};
constexpr Command CpuRestore{0x0B, 0x10};
constexpr Command CpuListSearch{0x0B, 0x11};
constexpr Command CpuBackupDataSizeRead{0x0B, 0x12};
constexpr Command ErrorLogCountRead{0x0B, 0x13};
constexpr Command ErrorLogDataRead{0x0B, 0x14};
constexpr Command ErrorLogDataClear{0x0B, 0x15};
constexpr Command WorkDeviceLongWrite{0x0B, 0x16};
constexpr Command FTPTransferTest{0x0B, 0x17};
constexpr Command FTPTransferErrorClear{0x0B, 0x18};
constexpr Command NewBlockPasswordMode{0x0B, 0x19};
constexpr Command VerifyProgramMemory{0x0B, 0x1A};
constexpr Command OperationHistoryAddressRead{0x0B, 0x30};
constexpr Command OperationHistoryDataRead{0x0B, 0x31};
constexpr Command OperationHistoryAddressClear{0x0B, 0x32};

// SFC monitor
constexpr Command SfcActiveBlockRead{0x0C, 0x01};
constexpr Command SfcActiveStepRead{0x0C, 0x02};

// Operating system
constexpr Command OS0D01{0x0D, 0x01};
constexpr Command OSWriteMode{0x0D, 0x02};
constexpr Command OS0D03{0x0D, 0x03};
constexpr Command OSWriteBegin{0x0D, 0x04};
constexpr Command OSDataWrite{0x0D, 0x05};
constexpr Command OSWriteFinish{0x0D, 0x06};
constexpr Command OSDataRead{0x0D, 0x07};

// Relaying
constexpr Command MotionData{0x0E, 0x01};
constexpr Command PrivateCCPU{0x0E, 0x06};
constexpr Command SLMPData{0x0E, 0x20};
constexpr Command SLMPRelayData{0x0E, 0x21};

// Remote control
constexpr Command RemoteRun{0x10, 0x01};
constexpr Command RemoteStop{0x10, 0x02};
constexpr Command RemotePause{0x10, 0x03};
constexpr Command RemoteStepRun{0x10, 0x04};
constexpr Command RemoteLatchClear{0x10, 0x05};
constexpr Command RemoteProgramRun{0x10, 0x07};
constexpr Command RemoteProgramStop{0x10, 0x08};
constexpr Command RemoteProgramRun2{0x10, 0x0B};
constexpr Command RemoteBackupDeviceData{0x10, 0x11};
constexpr Command RemoteBackupDeviceDataDelete{0x10, 0x12};

// Settings
constexpr Command ClockDataWrite{0x11, 0x01};
constexpr Command BreakdownHistoryClear{0x11, 0x02};
constexpr Command ClockDataWrite2{0x11, 0x03};
constexpr Command VFRunModeChange{0x11, 0x20};
constexpr Command CpuAccessPasswordRegist{0x11, 0x21};
constexpr Command FileWriteSemaphoreStart{0x11, 0x23};
constexpr Command FileWriteSemaphoreEnd{0x11, 0x24};
constexpr Command RomMarking{0x11, 0x27};
constexpr Command VFCpuInitial2{0x11, 0x2F};
constexpr Command SecurityInformationInitialize{0x11, 0x30};
constexpr Command UserLogout{0x11, 0x31};
constexpr Command UserInformationRegist{0x11, 0x33};
constexpr Command SecurityKeyRegist{0x11, 0x41};
constexpr Command SecurityKeyRelease{0x11, 0x42};
constexpr Command SecurityKeyCancel{0x11, 0x43};
constexpr Command SecurityKeyForcedRelease{0x11, 0x44};
constexpr Command UserAuthenticationEnable{0x11, 0x63};

// Writing files, compatible layer
constexpr Command DriveFormat{0x12, 0x01};
constexpr Command FileCreate{0x12, 0x02};
constexpr Command FileDataWrite{0x12, 0x03};
constexpr Command FileInformationWrite{0x12, 0x04};
constexpr Command FileDelete{0x12, 0x05};
constexpr Command FileCopy{0x12, 0x06};
constexpr Command DriveArrange{0x12, 0x07};
constexpr Command ProgramFileWrite{0x12, 0x09};
constexpr Command DeviceClear{0x12, 0x0A};

// Keywords
constexpr Command DriveKeyword{0x13, 0x03};

// Writing devices
constexpr Command DeviceBatchWrite{0x14, 0x01};
constexpr Command DeviceRandomWrite{0x14, 0x02};
constexpr Command DeviceAllClear{0x14, 0x05};
constexpr Command DeviceBlockWrite{0x14, 0x06};

// Writing memory
constexpr Command MemoryWrite{0x15, 0x01};
constexpr Command MemoryWrite2{0x15, 0x02};

// Writing special units
constexpr Command SpecialUnitWrite{0x16, 0x01};

// Writes during RUN
constexpr Command ProgramRunWrite1{0x17, 0x01};
constexpr Command ProgramRunWrite2{0x17, 0x02};
constexpr Command ProgramRandomRunWrite1{0x17, 0x03};
constexpr Command ProgramRandomRunWrite2{0x17, 0x04};
constexpr Command ProgramBlockRunWrite1{0x17, 0x05};
constexpr Command ProgramBlockRunWrite2{0x17, 0x06};
constexpr Command BlockFileRunWrite1{0x17, 0x11};
constexpr Command BlockFileRunWrite2{0x17, 0x12};
constexpr Command ProgramWrite1{0x17, 0x13};
constexpr Command ProgramWrite2{0x17, 0x14};
constexpr Command StagedProgramWrite1{0x17, 0x15};
constexpr Command StagedProgramData{0x17, 0x16};
constexpr Command StagedProgramWrite2{0x17, 0x17};
constexpr Command SfcBlockRunWrite1{0x17, 0x20};
constexpr Command SfcBlockRunWrite2{0x17, 0x21};

// Files, main layer
constexpr Command DriveArrange2{0x18, 0x01};
constexpr Command Drive1802{0x18, 0x02};
constexpr Command DriveCopy{0x18, 0x03};
constexpr Command DriveFormat2{0x18, 0x04};
constexpr Command DriveFreeSizeRead{0x18, 0x05};
constexpr Command Drive1806{0x18, 0x06};
constexpr Command DriveDataRead{0x18, 0x07};
constexpr Command DriveDataWrite{0x18, 0x08};
constexpr Command Drive1809{0x18, 0x09};
constexpr Command DriveAccess{0x18, 0x0A};
constexpr Command DriveCapacityRead{0x18, 0x0B};
constexpr Command FileInformationRead{0x18, 0x10};
constexpr Command FileSearch2{0x18, 0x11};
constexpr Command DirectoryMake{0x18, 0x12};
constexpr Command DirectoryDelete{0x18, 0x13};
constexpr Command DirectoryRemove{0x18, 0x14};
constexpr Command DirectoryCopy{0x18, 0x15};
constexpr Command DirectoryAttributeChange{0x18, 0x16};
constexpr Command DirectoryDateTimeChange{0x18, 0x17};
constexpr Command FileList2{0x18, 0x18};
constexpr Command FileListRead{0x18, 0x1D};
constexpr Command DirectoryDelete2{0x18, 0x1E};
constexpr Command FileCreate2{0x18, 0x20};
constexpr Command File1821{0x18, 0x21};
constexpr Command FileDelete2{0x18, 0x22};
constexpr Command RunFileMove{0x18, 0x23};
constexpr Command FileCopy2{0x18, 0x24};
constexpr Command FileAttributeChange{0x18, 0x25};
constexpr Command FileDateTimeChange{0x18, 0x26};
constexpr Command FileOpen{0x18, 0x27};
constexpr Command FileRead{0x18, 0x28};
constexpr Command FileWrite{0x18, 0x29};
constexpr Command FileClose{0x18, 0x2A};
constexpr Command KeywordRegist2{0x18, 0x2B};
constexpr Command FileSizeChange{0x18, 0x2C};
constexpr Command RunFileSizeChange{0x18, 0x2D};
constexpr Command RunFileCopy{0x18, 0x2E};
constexpr Command RunFileCreate{0x18, 0x2F};
constexpr Command SystemLogFileBegin{0x18, 0x30};
constexpr Command SystemLogFileEnd{0x18, 0x31};
constexpr Command FileBitsWrite{0x18, 0x33};
constexpr Command FileCrcRead{0x18, 0x34};
constexpr Command RunFileSizeChangeVF{0x18, 0x35};
constexpr Command BackupData{0x18, 0x36};
constexpr Command FileClose2{0x18, 0x37};
constexpr Command FileDelete3{0x18, 0x38};
constexpr Command KeywordRegist32{0x18, 0x39};
constexpr Command BackupDataCancel{0x18, 0x3A};
constexpr Command DirectoryDeleteCancel{0x18, 0x3B};
constexpr Command FileOpen2{0x18, 0x48};
constexpr Command FileRead2{0x18, 0x49};

// Never answered
constexpr Command RemoteReset{0x30, 0x06};
constexpr Command RemoteSystemReset{0x30, 0x0A};

// To a redundant pair
constexpr Command SystemChangeResultRead{0x08, 0xD3};
constexpr Command SystemChange{0x10, 0x8C};
constexpr Command RedundantDriveCopy{0x18, 0xB0};
constexpr Command RedundantDriveCopyResult{0x18, 0xF0};

// To an Ethernet module
constexpr Command EtherTurnTest{0x06, 0x21};
constexpr Command EtherPutoutErr{0x16, 0x17};
constexpr Command EtherPingTest{0x16, 0x20};

// To a CCLink module
constexpr Command CCLinkAccess{0x0B, 0xE2};
constexpr Command CCLinkAccessResult{0x0B, 0xE3};
constexpr Command StatusLogData{0x0B, 0xE4};
constexpr Command StatusLogDataInformation{0x0B, 0xE5};
constexpr Command CCLinkMessage{0x0B, 0xE6};
constexpr Command CCLinkMessageResult{0x0B, 0xE7};

// To an XnetK or CCIEF module, whose codes are a set of their own
constexpr Command NetworkTestStation{0x01, 0x11};
constexpr Command XnetKNetworkMonitor{0x02, 0x01};
constexpr Command XnetKStationMonitor{0x02, 0x02};
constexpr Command XnetKConnectionSummary{0x02, 0x03};
constexpr Command XnetKConnectionInformation{0x02, 0x04};
constexpr Command XnetKConnectionOrder{0x02, 0x05};
constexpr Command NetworkInformationGetCCIEF{0x02, 0x11};
constexpr Command SelectStInformationGetCCIEF{0x02, 0x12};
constexpr Command ConfigurationMonitorInformationGetCCIEF{0x02, 0x13};
constexpr Command ConfigurationMonitorInformationGetCCIEF2{0x02, 0x14};
constexpr Command ConfigurationMonitorInformationGetCCIEF3{0x02, 0x15};
constexpr Command ConfigurationMonitorInformationGetCCIEFAll{0x02, 0x16};
constexpr Command DisconnectStationGetCCIEF{0x02, 0x17};
constexpr Command DeleteDisconnectStationCCIEF{0x02, 0x18};
constexpr Command SelectStInformationGetCCIEFEX{0x02, 0x19};
constexpr Command AliasInfoGetCCIEF{0x02, 0x1B};
constexpr Command SelectStInformationGetCCIEF2{0x02, 0x22};
constexpr Command ConfigurationMonitorInformationGetCCIEFAll2{0x02, 0x26};
constexpr Command ConfigurationMonitorInformationGetCCIEFAll3{0x02, 0x27};
constexpr Command CableTestCCIEF{0x02, 0x50};
constexpr Command IPCommunicationTest{0x02, 0x60};
constexpr Command XnetKErrorCountClear{0x03, 0x01};
constexpr Command EventHistoryClearCCIEF{0x03, 0x11};
constexpr Command CountEventHistoryGetCCIEF{0x03, 0x12};
constexpr Command EventHistoryContentsGetCCIEF{0x03, 0x13};
constexpr Command EventHistorySettingSetCCIEF{0x03, 0x14};
constexpr Command EventHistorySettingGetCCIEF{0x03, 0x15};
constexpr Command NetworkCreationGetCCIEF{0x04, 0x01};
constexpr Command StationNumberSetCCIEF{0x04, 0x02};
constexpr Command TempReserveStationReleaseSetCCIEF{0x04, 0x03};
constexpr Command TempErrorInvalidStationSetCCIEF{0x04, 0x04};
constexpr Command NetworkCreationGetCCIEF2{0x04, 0x05};
constexpr Command StationNumberChangeCCIEF{0x04, 0x12};
constexpr Command SpecialUnitExtendedRead{0x06, 0x02};
constexpr Command InternalMemoryRead{0x06, 0x30};
constexpr Command TraceRegist{0x08, 0x10};
constexpr Command XYDeviceONOFF{0x08, 0x11};
constexpr Command XYDeviceONOFFStatus{0x08, 0x12};
constexpr Command RegistRelease{0x08, 0x14};
constexpr Command DeviceOperationRegist{0x08, 0x15};
constexpr Command DeviceOperationRelease{0x08, 0x16};
constexpr Command RealTimeMonGetBufferSize{0x08, 0x1D};
constexpr Command RealTimeMonRun{0x08, 0x1E};
constexpr Command RealTimeMonRegist{0x08, 0x1F};
constexpr Command StatusLatchTraceRegist2{0x08, 0x21};
constexpr Command SpecialUnitExtendedWrite{0x16, 0x02};
constexpr Command InternalMemoryWrite{0x16, 0x30};
constexpr Command InternalMemoryGroupOpen{0x16, 0x31};
constexpr Command InternalMemoryGroupClose{0x16, 0x32};
constexpr Command NetworkTestAll{0x21, 0x13};
constexpr Command NetworkTestStations{0x21, 0x15};
constexpr Command NetworkTestGroups{0x21, 0x17};

}  // namespace ztunit::command

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a TFU1 station: those to a T-series controller, less what belongs to running programs.
template <class Base>
class TFU1OperationSet : public Base {
 public:
  using Base::Base;

  ZT_UNSUPPORTED(RouteOpen, 4)

  // The message operations still check their module number and clear their outputs.
  ZT_UNSUPPORTED(CCLinkMessageCommand, 1)
  ZT_UNSUPPORTED(CCLinkMessageSendReceiveCommand, 2)
  ZT_UNSUPPORTED(CCLinkMessageResultCommand, 2)

  // discovery.h
  ZT_UNSUPPORTED(CpuListSearchOnEther, 4)
  ZT_UNSUPPORTED(SetCompulsionReconnectVnHKE, 0)

  // devices.h
  ZT_UNSUPPORTED(DeviceRandomReadNoChk, 6)
  ZT_UNSUPPORTED(DeviceRandomWriteNoChk, 3)

  // memory.h
  ZT_UNSUPPORTED(MemoryRead, 3)
  ZT_UNSUPPORTED(MemoryWrite, 3)

  // monitor.h
  ZT_UNSUPPORTED(DeviceMonitorRegist, 3)
  ZT_UNSUPPORTED(DeviceMonitorRead, 4)
  ZT_UNSUPPORTED(SfcActiveBlockRead, 5)
  ZT_UNSUPPORTED(SfcActiveStepRead, 6)
  ZT_UNSUPPORTED(DeviceMonitorRegistMaxGet, 2)
  ZT_UNSUPPORTED(RandomReadConditionRegist, 10)
  ZT_UNSUPPORTED(DeviceOperationRegist, 4)
  ZT_UNSUPPORTED(DeviceOperationStatusRead, 3)

  // traces.h
  ZT_UNSUPPORTED(SamplingTraceDataRead, 4)
  ZT_UNSUPPORTED(SamplingTraceDataWrite, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataWrite, 4)
  ZT_UNSUPPORTED(ProgramTraceDataRead, 4)
  ZT_UNSUPPORTED(ProgramTraceDataWrite, 4)
  ZT_UNSUPPORTED(SamplingTraceRun, 1)
  ZT_UNSUPPORTED(StatusLatchTraceRun, 1)
  ZT_UNSUPPORTED(ProgramTraceRun, 1)
  ZT_UNSUPPORTED(SamplingTraceRegist, 3)
  ZT_UNSUPPORTED(StatusLatchTraceRegist, 3)
  ZT_UNSUPPORTED(ProgramTraceRegist, 3)
  ZT_UNSUPPORTED(SfcTraceRegist, 3)
  ZT_UNSUPPORTED(SamplingTraceResultRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceResultRead, 4)
  ZT_UNSUPPORTED(ProgramTraceResultRead, 4)
  ZT_UNSUPPORTED(SamplingTraceStatusRead, 1)
  ZT_UNSUPPORTED(StatusLatchTraceStatusRead, 1)
  ZT_UNSUPPORTED(ProgramTraceStatusRead, 1)
  ZT_UNSUPPORTED(SfcTraceStatusRead, 1)
  ZT_UNSUPPORTED(TracePatternGet, 1)
  ZT_UNSUPPORTED(SamplingTraceTriggerON, 0)
  ZT_UNSUPPORTED(StatusLatchTraceTriggerON, 0)
  ZT_UNSUPPORTED(ProgramTraceTriggerON, 0)
  ZT_UNSUPPORTED(TraceRegist2, 4)
  ZT_UNSUPPORTED(TraceRegist, 3)
  ZT_UNSUPPORTED(TraceRun, 1)
  ZT_UNSUPPORTED(TraceTriggerON, 0)

  // debug.h
  ZT_UNSUPPORTED(RegistRelease, 0)
  ZT_UNSUPPORTED(ScanTimeRegist, 4)
  ZT_UNSUPPORTED(ScanTimeDataRead, 2)
  ZT_UNSUPPORTED(ProgramListRegist, 1)
  ZT_UNSUPPORTED(ProgramListDataRead, 2)
  ZT_UNSUPPORTED(IntProgramListRegist, 1)
  ZT_UNSUPPORTED(IntProgramListDataRead, 2)
  ZT_UNSUPPORTED(SimulationRegist, 5)
  ZT_UNSUPPORTED(PartsRegist, 3)
  ZT_UNSUPPORTED(PartsRun, 1)
  ZT_UNSUPPORTED(SkipRunRegist, 4)
  ZT_UNSUPPORTED(ProgramMonitorRegist, 2)
  ZT_UNSUPPORTED(PartsRunStatusRead, 1)
  ZT_UNSUPPORTED(StepRun, 2)
  ZT_UNSUPPORTED(StepRunStatusRead, 1)
  ZT_UNSUPPORTED(BreakPointRegist, 4)
  ZT_UNSUPPORTED(BreakPointRead, 3)
  ZT_UNSUPPORTED(BreakDeviceRegist, 5)
  ZT_UNSUPPORTED(BreakDeviceRead, 4)
  ZT_UNSUPPORTED(SkipRangeRegist, 4)
  ZT_UNSUPPORTED(SkipRangeRead, 3)
  ZT_UNSUPPORTED(BackupDeviceMemorySim2, 1)
  ZT_UNSUPPORTED(IoSystemRegist, 5)
  ZT_UNSUPPORTED(IoSystemStatusRead, 1)
  ZT_UNSUPPORTED(ScanTimeDataDetailRead, 6)

  // files.h
  ZT_UNSUPPORTED(ProgramInformationRead, 3)
  ZT_UNSUPPORTED(FileCRCRead, 4)

  // directories.h
  ZT_UNSUPPORTED(FileListRead, 4)
  ZT_UNSUPPORTED(DirectoryMake, 2)
  ZT_UNSUPPORTED(DirectoryDelete, 2)
  ZT_UNSUPPORTED(DirectoryRemove, 4)
  ZT_UNSUPPORTED(DirectoryCopy, 4)
  ZT_UNSUPPORTED(DirectoryInformationChange3, 8)
  ZT_UNSUPPORTED(DirectoryInformationChange2, 3)
  ZT_UNSUPPORTED(DirectoryInformationChange1, 5)

  // drives.h
  ZT_UNSUPPORTED(TransmitROM, 1)
  ZT_UNSUPPORTED(DriveErase, 1)

  // keywords.h
  ZT_UNSUPPORTED(KeywordRegist, 5)
  ZT_UNSUPPORTED(RemotePasswordRegist, 5)

  // logging.h
  ZT_UNSUPPORTED(DataLoggingParameterWrite, 7)
  ZT_UNSUPPORTED(DataLoggingRegist, 5)
  ZT_UNSUPPORTED(DataLoggingRun, 2)
  ZT_UNSUPPORTED(DataLoggingTriggerOn, 1)
  ZT_UNSUPPORTED(DataLoggingParameterDelete, 7)

  // programs.h
  ZT_UNSUPPORTED(ProgramRead, 6)
  ZT_UNSUPPORTED(ProgramWrite2, 8)
  ZT_UNSUPPORTED(ProgramWrite, 7)
  ZT_UNSUPPORTED(SfcProgramRead, 6)
  ZT_UNSUPPORTED(SfcProgramWrite, 7)
  ZT_UNSUPPORTED(SfcProgramReadEx, 6)
  ZT_UNSUPPORTED(SfcProgramWriteEx, 8)
  ZT_UNSUPPORTED(TCSetValueRead, 6)
  ZT_UNSUPPORTED(TCSetValueWrite, 6)
  ZT_UNSUPPORTED(ProgramSizeRead, 3)
  ZT_UNSUPPORTED(ProgramRunSizeRead, 3)
  ZT_UNSUPPORTED(MiconProgramRead, 5)
  ZT_UNSUPPORTED(MiconProgramWrite, 4)
  ZT_UNSUPPORTED(MemoryAddressGet, 3)
  ZT_UNSUPPORTED(ProgramWriteSignal, 13)

  // run_writes.h
  ZT_UNSUPPORTED(ProgramRunWrite3, 13)
  ZT_UNSUPPORTED(ProgramRunWrite2, 10)
  ZT_UNSUPPORTED(ProgramRunWrite, 9)
  ZT_UNSUPPORTED(SfcProgramRunWrite, 10)
  ZT_UNSUPPORTED(SfcProgramRunWriteEx, 14)
  ZT_UNSUPPORTED(ProgramRandomRunWrite, 4)
  ZT_UNSUPPORTED(ProgramRandomRunWriteKM, 4)
  ZT_UNSUPPORTED(MiconProgramRunWrite, 9)
  ZT_UNSUPPORTED(ProgramBlockRunWrite2, 7)
  ZT_UNSUPPORTED(ProgramBlockRunWrite, 4)
  ZT_UNSUPPORTED(ProgramRunWriteSignal, 17)
  ZT_UNSUPPORTED(SfcProgramRunWriteExSignal, 18)
  ZT_UNSUPPORTED(ProgramBlockRunWriteSignal, 11)

  // parameters.h
  ZT_UNSUPPORTED(ParameterRead, 4)
  ZT_UNSUPPORTED(ParameterWrite, 4)
  ZT_UNSUPPORTED(ParameterInformationRead, 1)
  ZT_UNSUPPORTED(ParameterAddressRead, 1)
  ZT_UNSUPPORTED(DeviceCommentRead, 4)

  // sfc.h
  ZT_UNSUPPORTED(SfcBlockRun, 2)
  ZT_UNSUPPORTED(SfcStepRun, 3)
  ZT_UNSUPPORTED(SfcOneStepRun, 3)
  ZT_UNSUPPORTED(SfcBlockEnd, 2)
  ZT_UNSUPPORTED(SfcStepEnd, 3)
  ZT_UNSUPPORTED(SfcStepReset, 3)
  ZT_UNSUPPORTED(SfcBlockBreakRegist, 3)
  ZT_UNSUPPORTED(SfcStepBreakRegist, 3)
  ZT_UNSUPPORTED(SfcDebugStatusRead, 8)
  ZT_UNSUPPORTED(SfcBlockRunKM, 2)
  ZT_UNSUPPORTED(SfcBlockEndKM, 2)

  // remote.h
  ZT_UNSUPPORTED(ClockDataWrite, 3)
  ZT_UNSUPPORTED(ClockDataWrite2, 3)
  ZT_UNSUPPORTED(RemoteOfflineTestStatusRead, 1)
  ZT_UNSUPPORTED(RemoteOfflineTestRegist, 2)
  ZT_UNSUPPORTED(RemotePause, 1)
  ZT_UNSUPPORTED(RemoteStepRun, 1)
  ZT_UNSUPPORTED(RemoteLatchClear, 1)
  ZT_UNSUPPORTED(RemoteProgramRun2, 4)
  ZT_UNSUPPORTED(RemoteProgramRun, 3)
  ZT_UNSUPPORTED(RemoteProgramStop, 3)
  ZT_UNSUPPORTED(RemotePause2, 1)
  ZT_UNSUPPORTED(RemoteLatchClear2, 1)

  // information.h
  ZT_UNSUPPORTED(SystemDataRead, 8)
  ZT_UNSUPPORTED(CardInformationRead, 3)
  ZT_UNSUPPORTED(CardInformationEXRead, 3)

  // maintenance.h
  ZT_UNSUPPORTED(CpuAllClear, 1)
  ZT_UNSUPPORTED(UnitChangeRequest, 3)
  ZT_UNSUPPORTED(UnitChangeRenew, 3)
  ZT_UNSUPPORTED(UnitChangeRestart, 3)
  ZT_UNSUPPORTED(UnitChangeConfirmation, 1)
  ZT_UNSUPPORTED(OSWriteStart, 1)
  ZT_UNSUPPORTED(OSWrite, 2)
  ZT_UNSUPPORTED(OSWriteEnd, 0)
  ZT_UNSUPPORTED(OSRead, 5)
  ZT_UNSUPPORTED(RemoteBackupDeviceData, 0)
  ZT_UNSUPPORTED(RemoteBackupDeviceDataDelete, 0)
  ZT_UNSUPPORTED(CpuBackupToMemoryCardPrepare, 1)
  ZT_UNSUPPORTED(CpuBackupToMemoryCardStart, 5)
  ZT_UNSUPPORTED(CpuRestoreFromMemoryCard, 0)
  ZT_UNSUPPORTED(CpuBackupToMemoryCardDataSizeRead, 2)

  // network_tests.h
  ZT_UNSUPPORTED(IPCommunicationTest, 8)

  // ccief.h
  ZT_UNSUPPORTED(NetworkInformationGetCCIEF, 3)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEF, 3)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEF2, 3)
  ZT_UNSUPPORTED(EventHistoryClearCCIEF, 3)
  ZT_UNSUPPORTED(CountEventHistoryGetCCIEF, 4)
  ZT_UNSUPPORTED(EventHistoryContentsGetCCIEF, 6)
  ZT_UNSUPPORTED(EventHistorySettingSetCCIEF, 3)
  ZT_UNSUPPORTED(EventHistorySettingGetCCIEF, 3)
  ZT_UNSUPPORTED(NetworkCreationGetCCIEF, 3)
  ZT_UNSUPPORTED(NetworkCreationGetCCIEF2, 3)
  ZT_UNSUPPORTED(StationNumberSetCCIEF, 3)
  ZT_UNSUPPORTED(TempReserveStationReleaseSetCCIEF, 3)
  ZT_UNSUPPORTED(TempErrorInvalidStationSetCCIEF, 3)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEF3, 3)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEFAll, 3)
  ZT_UNSUPPORTED(StationNumberChangeCCIEF, 3)
  ZT_UNSUPPORTED(DisconnectStationGetCCIEF, 3)
  ZT_UNSUPPORTED(DeleteDisconnectStationCCIEF, 1)
  ZT_UNSUPPORTED(SelectStInformationGetCCIEF2, 4)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEFAll2, 3)
  ZT_UNSUPPORTED(SelectStInformationGetCCIEFEX, 4)
  ZT_UNSUPPORTED(AliasInfoGetCCIEF, 3)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEFAll3, 3)
  ZT_UNSUPPORTED(CountEventHistoryGetCCIEF2, 5)

  // relay.h
  ZT_UNSUPPORTED(MotionDataSendReceive, 4)
  ZT_UNSUPPORTED(SLMPDataSendReceive, 5)
  ZT_UNSUPPORTED(SLMPRelayDataSendReceive, 8)

  // boards.h
  ZT_UNSUPPORTED(VnYSendExist, 4)
  ZT_UNSUPPORTED(VnYSendNone, 4)
  ZT_UNSUPPORTED(LEDRead, 1)
  ZT_UNSUPPORTED(VnYRecv, 6)
  ZT_UNSUPPORTED(VersionRead, 1)
  ZT_UNSUPPORTED(BoardNumberRead, 1)
  ZT_UNSUPPORTED(BoardReset, 0)
  ZT_UNSUPPORTED(ModeSetting, 2)
  ZT_UNSUPPORTED(BoardModeRead, 2)
  ZT_UNSUPPORTED(BoardModeWrite, 2)
  ZT_UNSUPPORTED(SwitchInformationRead, 1)
  ZT_UNSUPPORTED(CCBufferRead, 5)
  ZT_UNSUPPORTED(CCBufferWrite, 5)
  ZT_UNSUPPORTED(WaitBoardEvent, 4)
  ZT_UNSUPPORTED(BoardParameterRead, 3)
  ZT_UNSUPPORTED(BoardParameterWrite, 3)
  ZT_UNSUPPORTED(BufferRead, 3)
  ZT_UNSUPPORTED(BufferWrite, 3)

  // redundant.h
  ZT_UNSUPPORTED(RedundantAttributeSet, 2)
  ZT_UNSUPPORTED(TransientPathChange, 1)
  ZT_UNSUPPORTED(TransientPathInformationRefresh, 1)
  ZT_UNSUPPORTED(TransientPathInformationSet, 1)
  ZT_UNSUPPORTED(TransientPathInformationGet, 1)
  ZT_UNSUPPORTED(TransientPathInformationXnetPGet, 2)
  ZT_UNSUPPORTED(TransientPathInformationEthernetGet, 2)
  ZT_UNSUPPORTED(SystemChange, 3)
  ZT_UNSUPPORTED(SystemChangeResultRead, 2)
  ZT_UNSUPPORTED(RedundantDriveCopy, 0)
  ZT_UNSUPPORTED(RedundantDriveCopyResultRead, 3)
  ZT_UNSUPPORTED(RedundantAttributeSet2, 3)

  // vf.h
  ZT_UNSUPPORTED(LoginUserNameSet, 2)
  ZT_UNSUPPORTED(FileWriteSemaphoreSet, 2)
  ZT_UNSUPPORTED(CPUAccessPasswordSet, 2)
  ZT_UNSUPPORTED(SystemLogDataRead, 3)
  ZT_UNSUPPORTED(VFCpuInitial, 1)
  ZT_UNSUPPORTED(RemoteResetStatusRead, 1)
  ZT_UNSUPPORTED(ROMMakeInformationRead, 2)
  ZT_UNSUPPORTED(ROMMakeInformationWrite, 2)
  ZT_UNSUPPORTED(ProgramRunWriteVF, 17)
  ZT_UNSUPPORTED(ProgramRandomRunWriteVF, 6)
  ZT_UNSUPPORTED(ProgramBlockRunWriteVF, 11)
  ZT_UNSUPPORTED(FileWriteSemaphoreStart, 2)
  ZT_UNSUPPORTED(FileWriteSemaphoreEnd, 0)
  ZT_UNSUPPORTED(VFRunModeRead, 1)
  ZT_UNSUPPORTED(VFRunModeChange, 1)
  ZT_UNSUPPORTED(CPUAccessPasswordRegist, 2)
  ZT_UNSUPPORTED(CPUAccessPasswordRead, 2)
  ZT_UNSUPPORTED(ROMMarking, 0)
  ZT_UNSUPPORTED(ROMMarkingStatusRead, 1)
};

}  // namespace ztunit

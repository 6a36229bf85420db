#pragma once

#include "protocol/main/main_unit.h"
#include "routes/sets/vru1/parameters.h"
#include "routes/sets/vru1/station.h"

namespace ztunit {

// Routes to a VRU1 station, which runs no program and whose drive is written only as a whole.
template <class Base>
class VRU1OperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(ParameterWrite2, 5, ParameterWrite2VRU1)
  ZT_FORWARD(NetworkTest, 4, NetworkTestVRU1)
  ZT_FORWARD(NetworkEnableCheck, 3, NetworkEnableCheckVRU1)
  ZT_FORWARD(RemoteOfflineTestRegist, 2, RemoteOfflineTestRegistVRU1)
  ZT_FORWARD(RemoteOfflineTestStatusRead, 1, RemoteOfflineTestStatusReadVRU1)

  // memory.h
  ZT_UNSUPPORTED(WorkDeviceWrite, 4)

  // monitor.h
  ZT_UNSUPPORTED(DeviceMonitorRegist, 3)
  ZT_UNSUPPORTED(DeviceMonitorRead, 4)
  ZT_UNSUPPORTED(SfcActiveBlockRead, 5)
  ZT_UNSUPPORTED(SfcActiveStepRead, 6)
  ZT_UNSUPPORTED(DeviceMonitorRegistMaxGet, 2)
  ZT_UNSUPPORTED(XYDeviceONOFFRegist, 4)
  ZT_UNSUPPORTED(XYDeviceONOFFStatusRead, 1)
  ZT_UNSUPPORTED(RandomReadConditionRegist, 10)

  // traces.h
  ZT_UNSUPPORTED(SamplingTraceDataRead, 4)
  ZT_UNSUPPORTED(SamplingTraceDataWrite, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceDataWrite, 4)
  ZT_UNSUPPORTED(ProgramTraceDataRead, 4)
  ZT_UNSUPPORTED(ProgramTraceDataWrite, 4)
  ZT_UNSUPPORTED(SfcTraceDataRead, 4)
  ZT_UNSUPPORTED(SfcTraceDataWrite, 4)
  ZT_UNSUPPORTED(SamplingTraceRun, 1)
  ZT_UNSUPPORTED(StatusLatchTraceRun, 1)
  ZT_UNSUPPORTED(ProgramTraceRun, 1)
  ZT_UNSUPPORTED(SfcTraceRun, 1)
  ZT_UNSUPPORTED(SamplingTraceRegist, 3)
  ZT_UNSUPPORTED(StatusLatchTraceRegist, 3)
  ZT_UNSUPPORTED(ProgramTraceRegist, 3)
  ZT_UNSUPPORTED(SfcTraceRegist, 3)
  ZT_UNSUPPORTED(SamplingTraceResultRead, 4)
  ZT_UNSUPPORTED(StatusLatchTraceResultRead, 4)
  ZT_UNSUPPORTED(ProgramTraceResultRead, 4)
  ZT_UNSUPPORTED(SfcTraceResultRead, 4)
  ZT_UNSUPPORTED(SamplingTraceStatusRead, 1)
  ZT_UNSUPPORTED(StatusLatchTraceStatusRead, 1)
  ZT_UNSUPPORTED(ProgramTraceStatusRead, 1)
  ZT_UNSUPPORTED(SfcTraceStatusRead, 1)
  ZT_UNSUPPORTED(TracePatternGet, 1)
  ZT_UNSUPPORTED(SamplingTraceTriggerON, 0)
  ZT_UNSUPPORTED(StatusLatchTraceTriggerON, 0)
  ZT_UNSUPPORTED(ProgramTraceTriggerON, 0)
  ZT_UNSUPPORTED(TraceDataRead2, 5)
  ZT_UNSUPPORTED(TraceDataRead, 4)
  ZT_UNSUPPORTED(TraceDataWrite2, 5)
  ZT_UNSUPPORTED(TraceDataWrite, 4)
  ZT_UNSUPPORTED(TraceResultRead2, 5)
  ZT_UNSUPPORTED(TraceResultRead, 4)
  ZT_UNSUPPORTED(TraceStatusRead, 1)
  ZT_UNSUPPORTED(TraceRegist2, 4)
  ZT_UNSUPPORTED(TraceRegist, 3)
  ZT_UNSUPPORTED(TraceRun, 1)
  ZT_UNSUPPORTED(TraceTriggerON, 0)

  // debug.h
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
  ZT_UNSUPPORTED(ScanTimeDataDetailRead, 6)

  // files.h
  ZT_UNSUPPORTED(FileWrite, 5)
  ZT_UNSUPPORTED(FileInformationChange4, 9)
  ZT_UNSUPPORTED(FileInformationChange3, 4)
  ZT_UNSUPPORTED(FileInformationChange2, 4)
  ZT_UNSUPPORTED(FileInformationChange1, 7)
  ZT_UNSUPPORTED(FileCopy, 5)
  ZT_UNSUPPORTED(FileDelete, 3)
  ZT_UNSUPPORTED(CommonHeaderRead, 5)
  ZT_UNSUPPORTED(CommonHeaderWrite, 5)
  ZT_UNSUPPORTED(FilePartsRead, 7)
  ZT_UNSUPPORTED(FilePartsWrite, 6)
  ZT_UNSUPPORTED(ProgramInformationRead, 3)

  // drives.h
  ZT_UNSUPPORTED(TransmitROM, 1)
  ZT_UNSUPPORTED(DriveArrange, 1)
  ZT_UNSUPPORTED(FileFormat, 2)

  // keywords.h
  ZT_UNSUPPORTED(KeywordRegist2, 7)
  ZT_UNSUPPORTED(KeywordRegist, 5)
  ZT_UNSUPPORTED(KeywordSetting, 3)
  ZT_UNSUPPORTED(RemotePasswordRegist, 5)

  // programs.h
  ZT_UNSUPPORTED(ProgramRead, 6)
  ZT_UNSUPPORTED(ProgramWrite2, 8)
  ZT_UNSUPPORTED(ProgramWrite, 7)
  ZT_UNSUPPORTED(SfcProgramRead, 6)
  ZT_UNSUPPORTED(SfcProgramWrite, 7)
  ZT_UNSUPPORTED(TCSetValueRead, 6)
  ZT_UNSUPPORTED(TCSetValueWrite, 6)
  ZT_UNSUPPORTED(ProgramSizeRead, 3)
  ZT_UNSUPPORTED(ProgramRunSizeRead, 3)
  ZT_UNSUPPORTED(MiconProgramRead, 5)
  ZT_UNSUPPORTED(MiconProgramWrite, 4)

  // run_writes.h
  ZT_UNSUPPORTED(ProgramRunWrite3, 13)
  ZT_UNSUPPORTED(ProgramRunWrite2, 10)
  ZT_UNSUPPORTED(ProgramRunWrite, 9)
  ZT_UNSUPPORTED(SfcProgramRunWrite, 10)
  ZT_UNSUPPORTED(ProgramRandomRunWrite, 4)
  ZT_UNSUPPORTED(ProgramRandomRunWriteKM, 4)
  ZT_UNSUPPORTED(MiconProgramRunWrite, 9)
  ZT_UNSUPPORTED(ProgramBlockRunWrite, 4)

  // parameters.h
  ZT_UNSUPPORTED(DeviceInitialRead, 4)
  ZT_UNSUPPORTED(DeviceInitialWrite, 4)
  ZT_UNSUPPORTED(ParameterInformationRead, 1)
  ZT_UNSUPPORTED(ParameterBlockRead, 4)
  ZT_UNSUPPORTED(ParameterAddressRead, 1)
  ZT_UNSUPPORTED(DeviceCommentRead, 4)
  ZT_UNSUPPORTED(DeviceCommentWrite, 4)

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
  ZT_UNSUPPORTED(RemoteRun, 1)
  ZT_UNSUPPORTED(RemoteStop, 1)
  ZT_UNSUPPORTED(RemotePause, 1)
  ZT_UNSUPPORTED(RemoteReset, 1)
  ZT_UNSUPPORTED(RemoteStepRun, 1)
  ZT_UNSUPPORTED(RemoteLatchClear, 1)
  ZT_UNSUPPORTED(RemoteProgramRun2, 4)
  ZT_UNSUPPORTED(RemoteProgramRun, 3)
  ZT_UNSUPPORTED(RemoteProgramStop, 3)
  ZT_UNSUPPORTED(RemoteSystemReset, 1)
  ZT_UNSUPPORTED(RemoteRun2, 1)
  ZT_UNSUPPORTED(RemoteStop2, 1)
  ZT_UNSUPPORTED(RemotePause2, 1)
  ZT_UNSUPPORTED(RemoteReset2, 1)
  ZT_UNSUPPORTED(RemoteLatchClear2, 1)
  ZT_UNSUPPORTED(RemoteSystemReset2, 1)

  // information.h
  ZT_UNSUPPORTED(StatusInformationRead, 1)
  ZT_UNSUPPORTED(CardInformationRead, 3)
  ZT_UNSUPPORTED(CardInformationEXRead, 3)

  // maintenance.h
  ZT_UNSUPPORTED(CpuInitial, 0)
  ZT_UNSUPPORTED(OSWriteStart, 1)
  ZT_UNSUPPORTED(OSWrite, 2)
  ZT_UNSUPPORTED(OSWriteEnd, 0)
  ZT_UNSUPPORTED(OSRead, 5)

  // network_tests.h
  ZT_UNSUPPORTED(EtherTurnTest, 7)
  ZT_UNSUPPORTED(EtherPingTest, 5)
  ZT_UNSUPPORTED(EtherPutoutErr, 3)

  // boards.h
  ZT_UNSUPPORTED(BoardParameterRead, 3)
  ZT_UNSUPPORTED(BoardParameterWrite, 3)
  ZT_UNSUPPORTED(BufferRead, 3)
  ZT_UNSUPPORTED(BufferWrite, 3)
};

// The same over Ethernet, USB or a serial module, where the station's network tests are fewer.
template <class Parent, class Base = VRU1OperationSet<Parent>>
class VRU1ShortOperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(NetworkTest, 4, NetworkTestUnreadVRU1)
  ZT_UNSUPPORTED(LoopTest, 4)
  ZT_UNSUPPORTED(ConfigurationTest, 4)
  ZT_UNSUPPORTED(StationOrderTest, 4)
  ZT_UNSUPPORTED(CommunicationTest, 8)
};

using ZTCommunicationUNITSerialPlcVRU1 = VRU1OperationSet<MainUnit>;

}  // namespace ztunit

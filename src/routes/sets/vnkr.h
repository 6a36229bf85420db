#pragma once

#include "protocol/families/pair/control.h"
#include "protocol/families/pair/programs.h"
#include "protocol/families/pair/transient_paths.h"
#include "protocol/families/pair/writes.h"

// The main layer's form of an operation, on the system that the destination chooses or on both.
#define ZT_ON_ONE(Name, count, resolve) ZT_WRAP(Name, count, OnChosenSystem, resolve)
#define ZT_ON_BOTH(Name, count, resolve) ZT_WRAP(Name, count, ShortWrite, resolve)
#define ZT_WRAP(Name, count, Pattern, resolve)                                                          \
  Result Name(ZT_PARAMETERS(decltype(&Base::Name), count)) override {                                   \
    return Pattern(*this, Resolve::resolve, [&] { return this->MainUnit::Name(ZT_ARGUMENTS(count)); }); \
  }

namespace ztunit {

// Routes to a redundant pair. Their exchanges are in links/failover.h.
template <class Base>
class VnKROperationSet : public Base {
 public:
  using Base::Base;

  // ParameterWrite2 reaches both systems all the same, through FileWrite.
  ZT_ON_ONE(ProgramRead, 6, Sides)
  ZT_ON_ONE(ProgramRunSizeRead, 3, Sides)
  ZT_ON_ONE(ProgramSizeRead, 3, Sides)
  ZT_ON_ONE(SfcActiveBlockRead, 5, Sides)
  ZT_ON_ONE(SfcActiveStepRead, 6, Sides)
  ZT_ON_ONE(ParameterWrite2, 5, Sides)
  ZT_ON_ONE(ParameterBlockRead, 4, Sides)
  ZT_ON_ONE(SfcTraceDataRead, 4, Sides)
  ZT_ON_ONE(SfcTraceDataWrite, 4, SidesAndSystems)
  ZT_ON_ONE(TraceDataRead2, 5, Sides)
  ZT_ON_ONE(TraceDataWrite2, 5, SidesAndSystems)
  ZT_ON_ONE(TraceStatusRead, 1, Sides)
  ZT_ON_ONE(RemoteProgramRun2, 4, Sides)
  ZT_ON_ONE(RemoteProgramRun, 3, Sides)
  ZT_ON_ONE(RemoteProgramStop, 3, Sides)
  ZT_ON_ONE(BinaryRead, 4, Sides)
  ZT_ON_ONE(CommonHeaderRead, 5, Sides)
  ZT_ON_ONE(DriveInformationRead, 2, Sides)
  ZT_ON_ONE(FileList, 3, Sides)
  ZT_ON_ONE(FilePartsRead, 7, Sides)
  ZT_ON_ONE(FileRead, 5, Sides)
  ZT_ON_ONE(ProgramInformationRead, 3, Sides)
  ZT_ON_ONE(NetworkTest, 4, Sides)

  // What the last FileRead2 kept is gone even when no system can be chosen for this one.
  Result FileRead2(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) override {
    this->FileReadData = ByteVector();
    return OnChosenSystem(*this, Resolve::Sides,
                          [&] { return this->MainUnit::FileRead2(drive, name, type, size, buffer); });
  }

  ZT_ON_BOTH(ClockDataWrite, 3, Nothing)
  ZT_ON_BOTH(BreakdownHistoryClear, 2, Nothing)
  ZT_ON_BOTH(CpuInitial, 0, Sides)
  ZT_ON_BOTH(TransmitROM, 1, Sides)
  ZT_ON_BOTH(DeviceAllClear, 3, Sides)
  ZT_ON_BOTH(DriveArrange, 1, SidesAndSystems)
  ZT_ON_BOTH(KeywordRegist2, 7, Sides)
  ZT_ON_BOTH(DriveErase, 1, Sides)
  ZT_ON_BOTH(FileCopy, 5, Sides)
  ZT_ON_BOTH(FileDelete, 3, Sides)
  ZT_ON_BOTH(FileFormat2, 3, Sides)
  ZT_ON_BOTH(FileFormat, 2, Sides)
  ZT_ON_BOTH(FileInformationChange4, 9, Sides)
  ZT_ON_BOTH(FileInformationChange3, 4, Sides)
  ZT_ON_BOTH(FileInformationChange2, 4, Sides)
  ZT_ON_BOTH(FileInformationChange1, 7, Sides)

  ZT_FORWARD(RedundantAttributeSet, 2, RedundantAttributeSetVnKR)
  ZT_FORWARD(CommunicationResultRead, 2, CommunicationResultReadVnKR)
  ZT_FORWARD(TransientPathChange, 1, TransientPathChangeVnKR)
  ZT_FORWARD(TransientPathInformationRefresh, 1, TransientPathInformationRefreshVnKR)
  ZT_FORWARD(TransientPathInformationGet, 1, TransientPathInformationGetVnKR)
  ZT_FORWARD(TransientPathInformationXnetPGet, 2, TransientPathInformationXnetPGetVnKR)
  ZT_FORWARD(TransientPathInformationEthernetGet, 2, TransientPathInformationEthernetGetVnKR)
  ZT_FORWARD(ProgramWrite2, 8, ProgramWrite2VnKR)
  ZT_FORWARD(ProgramWrite, 7, ProgramWriteVnKR)
  ZT_FORWARD(ProgramRunWrite3, 13, ProgramRunWrite3VnKR)
  ZT_FORWARD(ProgramRandomRunWrite, 4, ProgramRandomRunWriteVnKR)
  ZT_FORWARD(ProgramBlockRunWrite2, 7, ProgramBlockRunWrite2VnKR)
  ZT_FORWARD(ProgramRunWriteSignal, 17, ProgramRunWriteSignalVnKR)
  ZT_FORWARD(ProgramBlockRunWriteSignal, 11, ProgramBlockRunWriteSignalVnKR)
  ZT_FORWARD(ProgramWriteSignal, 13, ProgramWriteSignalVnKR)
  ZT_FORWARD(DeviceWrite, 4, DeviceWriteVnKR)
  ZT_FORWARD(DeviceMemoryWrite, 3, DeviceMemoryWriteVnKR)
  ZT_FORWARD(DeviceRandomWrite, 3, DeviceRandomWriteVnKR)
  ZT_FORWARD(DeviceWriteBlocks, 2, DeviceWriteBlocksVnKR)
  ZT_FORWARD(SystemChange, 3, SystemChangeVnKR)
  ZT_FORWARD(SystemChangeResultRead, 2, SystemChangeResultReadVnKR)
  ZT_FORWARD(RedundantDriveCopy, 0, RedundantDriveCopyVnKR)
  ZT_FORWARD(RedundantDriveCopyResultRead, 3, RedundantDriveCopyResultReadVnKR)
  ZT_FORWARD(FileWrite, 5, FileWriteVnKR)
  ZT_FORWARD(CommonHeaderWrite, 5, CommonHeaderWriteVnKR)
  ZT_FORWARD(FilePartsWrite, 6, FilePartsWriteVnKR)
  ZT_FORWARD(BinaryWrite, 4, BinaryWriteVnKR)
  ZT_FORWARD(CommunicationTest, 8, CommunicationTestVnKR)
  ZT_FORWARD(NetworkTestXnetK, 5, NetworkTestXnetKVnKR)
  ZT_FORWARD(StationMonitorXnetK, 4, StationMonitorXnetKVnKR)
  ZT_FORWARD(RunFileWrite, 5, RunFileWriteVnKR)
  ZT_FORWARD(ConnectionOrderInformationGetXnetK, 4, ConnectionOrderInformationGetXnetKVnKR)
  ZT_FORWARD(TransientPathInformationSet, 1, TransientPathInformationSetVnKR)
};

}  // namespace ztunit

#undef ZT_ON_ONE
#undef ZT_ON_BOTH
#undef ZT_WRAP

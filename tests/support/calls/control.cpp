// Remote control, information, maintenance, special units and data logging.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

constexpr ClockData Noon = {2024, 3, 15, 5, 12, 0, 0};
constexpr uint8_t WordRead[] = {0x04, 0x01, 0, 0, 0, 0, 0xA8, 0, 0, 0, 0, 0, 1, 0};

// Module and network are both 1.
Room Remote(uint16_t station) { return Held(RemoteParameter{sizeof(RemoteParameter), station, 3, 1, 0, 1}); }

Result LoggingWrite(Rig& rig) {
  const Room data = Data(100);
  const DataLoggingParameter entries[DATA_LOGGING_ENTRIES] = {{"COMMON.VLG", data, 100}, {"LOG01.VLG", data, 100}};
  return DataLoggingParameterWrite(rig.Unit, 2, 1, 0, 3, Copy(RecordBytes(entries)), Out(),
                                   Room(4 * DATA_LOGGING_ENTRIES));
}

constexpr const char* LoggingNames[DATA_LOGGING_ENTRIES] = {"COMMON.VLG", "LOG01.VLG"};

}  // namespace

Calls ControlCalls() {
  return {
      CALL(RemoteRun, nullptr),
      CALL(RemoteRun, Remote(129)),
      CALL(RemoteRun2, Remote(255)),
      CALL(RemoteStepRun, Remote(0)),
      CALL(RemoteStop, Remote(0)),
      CALL(RemoteStop2, Remote(129)),
      CALL(RemotePause, Remote(255)),
      CALL(RemotePause2, Remote(0)),
      CALL(RemoteLatchClear, Remote(0)),
      CALL(RemoteLatchClear2, Remote(255)),
      CALL(RemoteReset, Remote(0)),
      CALL(RemoteReset, Remote(255)),
      CALL(RemoteReset2, Remote(129)),
      CALL(RemoteSystemReset, nullptr),
      CALL(RemoteSystemReset2, Remote(255)),
      CALL(RemoteProgramRun, 1, "MAIN", 0),
      CALL(RemoteProgramRun2, 3, "MAIN", 2, 40'000),
      CALL(RemoteProgramStop, 1, "MAIN", 1),
      CALL(RemoteOfflineTestRegist, 0, 1),
      CALL(RemoteOfflineTestRegist, 1, 3),
      CALL(RemoteOfflineTestStatusRead, Out()),
      CALL(ClockDataRead, Out()),
      CALL(ClockDataWrite, Held(Noon), 0, 0),
      CALL(ClockDataWrite2, Held(Noon), 255, 1),
      SIZED(BreakdownHistoryRead, 0, "", size, buffer),
      SIZED(BreakdownHistoryRead, 2, "MAIN", size, buffer),
      CALL(BreakdownHistoryClear, 0, 0),

      SIZED(ErrorInformationRead, size, buffer),
      CALL(StatusInformationRead, Out()),
      CALL(CardInformationRead, Room(128), Room(128), Room(128)),
      CALL(CardInformationEXRead, Room(128), Room(128), Room(128)),
      CALL(SystemConstructionRead,
           Held(SystemConstructionRequest{0x3F, 2, 8, {Room(16), Room(16)}, {Room(16), Room(16), Room(16), Room(16)}})),
      CALL(SystemStatusRead, Held(SystemStatusRequest{3, 2, 8, Room(2), Room(16)})),
      CALL(UnitStatusRead, Held(UnitStatusRequest{3, 1, Room(16), 2, Room(4)})),
      CALL(UnitStatusRead, Held(UnitStatusRequest{3, 1, Room(16), -1, nullptr})),
      CALL(MultipleCpuInformationRead, Held(MultipleCpuInformation{0, 0, Room(8)})),
      CALL(UnitInformationRead, Held(UnitInformationRequest{1, 4, Room(4 * 42)}),
           Held(UnitInformationRequest{0, 1, Room(42)})),
      CALL(UnitCreation2Read, 2, 8, Room(16)),
      CALL(SupportFunctionRead, Room(40)),
      CALL(PowerUnitInformationRead, Room(64)),
      CALL(InstantaneousPowerFailureCountRead, Room(32)),
      COUNTED(int32_t, 1, OptionUnitInformationRead, size, buffer),
      SIZED(ExtSRAMInformationRead, 1, size, buffer),
      COUNTED(int32_t, 1, ProductNumberInformationRead, 0x3E0, size, buffer),
      UNSERVED(SystemDataRead),

      CALL(CpuInitial),
      UNSERVED(CpuAllClear),
      CALL(PrivateCommunicateCCPU, 0x0101, Held(CCPURecord0101{})),
      CALL(PrivateCommunicateCCPU, 0x0102, Held(CCPURecord0102{0, 1})),
      CALL(PrivateCommunicateCCPU, 0x0103, Held(CCPURecord0103{0, 1, 20, 20, Room(20)})),
      CALL(PrivateCommunicateCCPU, 0x0104, Held(CCPURecord0104{0, {1}})),
      CALL(PrivateCommunicateCCPU, 0x0105, Held(CCPURecord0105{0, 1, 1, Room(256), 1})),
      CALL(PrivateCommunicateCCPU, 0x0107, Held(CCPURecord0107{})),
      CALL(PrivateCommunicateCCPU, 0x0108, Held(CCPURecord0108{0, 0, 20, 10, Room(20)})),
      CALL(PrivateCommunicateCCPU, 0x0801, Held(CCPURecord0801{0, 1, 20, Data(20)})),
      CALL(PrivateCommunicateCCPU, 0x0802, Held(CCPURecord0802{0, 1, 20})),
      CALL(PrivateCommunicateCCPU, 0x0803, Held(CCPURecord0803{})),
      CALL(PrivateCommunicateCCPU, 0x0804, Held(CCPURecord0804{})),
      CALL(PrivateCommunicateCCPU, 0x0C01, Held(CCPURecord0C01{})),
      CALL(UnitChangeRequest, 2, 1, Out()),
      CALL(UnitChangeRenew, 2, 3, Out()),
      CALL(UnitChangeRestart, 2, 1, Out()),
      CALL(UnitChangeConfirmation, Out()),
      CALL(OSWriteStart, Out()),
      CALL(OSWrite, 2, Held(OSImageEntry{1, 0, 0, 1000, Data(2000)}, OSImageEntry{2, 0, 0x100, 4, Data(8)})),
      CALL(OSWriteEnd),
      CALL(OSRead, 1, 0, 100, Out(), Room(200)),
      CALL(OperationHistoryAddressRead, Out(), Out()),
      CALL(OperationHistoryDataRead, 0x100, 0, 0, 0, 200, Room(200), Out(), Out(), Out()),
      CALL(OperationHistoryAddressClear),
      CALL(BackupData),
      CALL(BackupDataCancel, Out()),
      CALL(BackupDataResultRead, Out(), Out()),
      CALL(SetBackupFlag, 0, 0),
      CALL(RemoteBackupDeviceData),
      CALL(RemoteBackupDeviceDataDelete),
      CALL(RemoteBackupDeviceDataResultRead, Out(), Out()),
      CALL(CpuBackupToMemoryCardDataSizeRead, 2, Out()),
      CALL(CpuBackupToMemoryCardPrepare, 1),
      CALL(CpuBackupToMemoryCardStart, 2, 1, 2, 1, "before the night shift"),
      CALL(CpuRestoreFromMemoryCard),
      CALL(VerifyProgramMemory),
      CALL(ReadVerifyProgramMemoryResult, Out(), Out()),

      CALL(SpecialUnitDataRead, 0x10, 0, 100, Room(200)),
      CALL(SpecialUnitDataRead, 0x3E1, 0x20000, 100, Room(200)),
      CALL(SpecialUnitDataWrite, 0x10, 0, 1000, Data(2000)),
      CALL(SpecialUnitDataSendReceive, 0x10, 0x3FF, sizeof WordRead, Copy(WordRead), Held(40), Room(40)),
      CALL(IntelligentUnitErrorLogCountRead, Out(), Out(), Out()),
      CALL(IntelligentUnitErrorLogDataRead, 1, Held(40), Out(), Freed(), Out(), Out(), Out(), Out()),
      CALL(IntelligentUnitErrorLogDataClear),

      {"DataLoggingParameterWrite", LoggingWrite},
      CALL_AFTER(LoggingWrite(rig), DataLoggingParameterDelete, 2, 0, 0, 3, LoggingNames, Out(),
                 Room(4 * DATA_LOGGING_ENTRIES)),
      CALL(DataLoggingRegist, 1, 2, 0, Out(), Room(4 * DATA_LOGGING_ENTRIES)),
      CALL(DataLoggingRun, 1, 6),
      CALL(DataLoggingTriggerOn, 6),
      CALL(FTPTransferTest, 1, "server", "user", "secret", "logs", 0),
      CALL(FTPTransferErrorClear),
  };
}

}  // namespace ztunit::test::calls

// Programs, their changes during RUN, and SFC debugging.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

constexpr ProgramStepRecord Whole = {}, AllOfBlock7 = {PROGRAM_STEP_BLOCK, 7}, Block7 = {PROGRAM_STEP_BLOCK, 7, 0, 2};
constexpr uint32_t Label = 0x80000005;

// Every step of the controller's program is zero.
Room Old(size_t steps) { return Room(4 * steps); }
Room New(size_t steps) { return Data(4 * steps); }

constexpr uint8_t Steps[12] = {};
Room TwoBlocks() {
  return Held(RunWriteBlock{0, 0, 0, 20, 0, Steps, 1, Steps, 3}, RunWriteBlock{0, 0, 0, Label, 1, Steps, 3, Steps, 2});
}

}  // namespace

Calls ProgramCalls() {
  return {
      SIZED(ProgramRead, 0, "MAIN", size, buffer, 0, -1),
      SIZED(ProgramRead, 0, "MARKED", size, buffer, 0, -1),
      SIZED(ProgramRead, 0, "MAIN", size, buffer, 10, -1),
      SIZED(ProgramRead, 0, "MAIN", size, buffer, 10, 20),
      CALL(ProgramWrite, 2, "NEW", ProgramFile.size(), ProgramFile.data(), 0, -1, 100),
      CALL(ProgramWrite, 0, "MAIN", 80, New(20), 10, 20, 0),
      CALL(ProgramWrite2, 0, "MAIN", ProgramFile.size(), ProgramFile.data(), 0, -1, 100, 3),
      CALL(ProgramWriteSignal, 0, "MAIN", ProgramFile.size(), ProgramFile.data(), 0, -1, 100, 3, 2, 4, Data(8), 1, 60),
      SIZED(SfcProgramRead, 0, "MAIN", size, buffer, Whole, -1),
      SIZED(SfcProgramRead, 0, "MAIN", size, buffer, Block7, -1),
      CALL(SfcProgramWrite, 2, "NEW", ProgramFile.size(), ProgramFile.data(), Whole, -1, 100),
      CALL(SfcProgramWrite, 0, "MAIN", 80, New(20), Block7, 20, 0),
      CALL_AFTER(RemoteStop(rig.Unit, nullptr), SfcProgramWrite, 0, "MAIN", 80, New(20), AllOfBlock7, -1, 0),
      SIZED(SfcProgramReadEx, 0, "MAIN", size, buffer, 0, -1),
      CALL(SfcProgramWriteEx, 0, "MAIN", ProgramFile.size(), ProgramFile.data(), 0, -1, 100, 3),
      CALL(ProgramSizeRead, 0, "MAIN", Out()),
      CALL(ProgramRunSizeRead, 0, "MAIN", Out()),
      UNSERVED(TCSetValueRead),
      UNSERVED(TCSetValueWrite),
      UNSERVED(MiconProgramRead),
      UNSERVED(MiconProgramWrite),
      UNSERVED(MemoryAddressGet),

      CALL(ProgramRunWrite, 0, "MAIN", Old(1), 10, 1, New(2), 2, 0, 0),
      CALL(ProgramRunWrite3, 0, "MAIN", Old(1), Label, 1, New(2), 2, 1, 0, 0, 1, 0, 0),
      CALL(ProgramRunWrite3, 0, "MAIN", Old(1), 10, 1, New(100), 100, 0, 0, 0, 3, 0, 500),
      CALL(ProgramRunWriteSignal, 0, "MAIN", Old(1), 10, 1, New(2), 2, 0, 0, 0, 3, 1, 500, 2, 4, Data(8), 1),
      CALL(ProgramRandomRunWrite, 0, "MAIN", 2, Room(2 * 22)),
      CALL(ProgramBlockRunWrite, 0, "MAIN", 2, TwoBlocks()),
      CALL(ProgramBlockRunWrite2, 0, "MAIN", 2, TwoBlocks(), 3, 0, 500),
      CALL(ProgramBlockRunWriteSignal, 0, "MAIN", 2, TwoBlocks(), 3, 0, 500, 2, 4, Data(8), 1),
      CALL(SfcProgramRunWrite, 0, "MAIN", 0, Old(1), Block7, 1, New(2), 2, 0, 0),
      CALL(SfcProgramRunWriteEx, 0, "MAIN", 0, 0, 10, Old(1), 1, New(2), 2, 0, 0, 3, 0, 500),
      CALL(SfcProgramRunWriteExSignal, 0, "MAIN", 0, 0, 10, Old(1), 1, New(2), 2, 0, 0, 3, 0, 500, 2, 4, Data(8), 1),
      CALL(SfcBlockRunWrite, 0, "MAIN", 7, 1, SfcBlockRecord{}, 1, New(50), 50, 3, 500, Out()),
      UNSERVED(ProgramRunWrite2),
      UNSERVED(ProgramRandomRunWriteKM),
      UNSERVED(MiconProgramRunWrite),

      CALL(SfcBlockRun, 65535, 1),
      CALL(SfcBlockEnd, 7, 3),
      CALL(SfcStepRun, 7, 2, 1),
      CALL(SfcOneStepRun, 7, 2, 3),
      CALL(SfcStepEnd, 7, 2, 1),
      CALL(SfcStepReset, 7, 2, 1),
      CALL(SfcBlockBreakRegist, 1, 2, Held(uint16_t{7}, uint16_t{8})),
      CALL(SfcStepBreakRegist, 1, 1, Held(SfcStepBreak{7, 2, 1})),
      CALL(SfcDebugStatusRead, 0x7F, Room(260), Room(642), Room(6), Room(6), Room(6), Room(10), Room(6)),
      UNSERVED(SfcBlockRunKM),
      UNSERVED(SfcBlockEndKM),
  };
}

}  // namespace ztunit::test::calls

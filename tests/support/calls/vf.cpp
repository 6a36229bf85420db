// The operations of VF controllers.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

// The program's contents, with so many more steps.
int32_t ContentsSize(int32_t steps) { return standin::FirstStepOffset + 4 * (ProgramSteps + steps); }
Room Contents(int32_t steps) { return Data(ContentsSize(steps)); }

// These controllers end their files in a trailer of their own, which a write provides.
Result WriteAndRead(Rig& rig) {
  PREPARE(FileWrite(rig.Unit, 0, "OWN", FILE_TYPE_VCD, 101, Data(101)));
  return QueryAndRead<uint32_t>(
      1, [&](uint32_t* size, void* buffer) { return FileRead(rig.Unit, 0, "OWN", FILE_TYPE_VCD, size, buffer); });
}

Result ProgramWriteAndRead(Rig& rig) {
  PREPARE(ProgramWrite(rig.Unit, 2, "OWN", ProgramFile.size(), ProgramFile.data(), 0, -1, 10));
  return QueryAndRead<uint32_t>(
      1, [&](uint32_t* size, void* buffer) { return ProgramRead(rig.Unit, 2, "OWN", size, buffer, 0, -1); });
}

}  // namespace

Calls VFCalls() {
  return {
      CALL(LoginUserNameSet, "engineer", 1),
      CALL(FileWriteSemaphoreSet, Data(VF_SEMAPHORE_SIZE), 1),
      CALL(FileWriteSemaphoreStart, 0x8000, Room(VF_SEMAPHORE_SIZE)),
      CALL(FileWriteSemaphoreEnd),
      CALL(CPUAccessPasswordSet, Data(VF_PASSWORD_SIZE), 1),
      CALL(CPUAccessPasswordRegist, Data(VF_PASSWORD_SIZE), 0),
      CALL(CPUAccessPasswordRead, Out(), Room(VF_PASSWORD_SIZE)),
      CALL(VFRunModeRead, Out()),
      CALL(VFRunModeChange, 1),
      CALL(VFCpuInitial, 0),
      CALL(RemoteResetStatusRead, Out()),
      CALL(ROMMarking),
      CALL(ROMMarkingStatusRead, Out()),
      CALL(ROMMakeInformationRead, Held(10), Room(20)),
      CALL(ROMMakeInformationWrite, 10, Data(20)),
      SIZED(SystemLogDataRead, SYSTEM_LOG_WORDS, size, buffer),
      SIZED(SystemLogDataRead, SYSTEM_LOG_FILE, size, buffer),

      {"FileRead", WriteAndRead, true, true},
      {"ProgramRead", ProgramWriteAndRead, true, true},
      CALL(ProgramRunWriteVF, 0, "MAIN", Room(4), 10, 1, Data(400), 100, 0, 0, 0, 3, 0, 500, Contents(0),
           ContentsSize(0), Contents(99), ContentsSize(99)),
      CALL(ProgramRandomRunWriteVF, 0, "MAIN", 2, Room(2 * 22), Contents(0), ContentsSize(0)),
      CALL(ProgramBlockRunWriteVF, 0, "MAIN", 1, Held(RunWriteBlock{0, 0, 0, 20, 0, Room(4), 1, Data(8), 2}), 3, 0, 500,
           Contents(0), ContentsSize(0), Contents(1), ContentsSize(1)),
  };
}

}  // namespace ztunit::test::calls

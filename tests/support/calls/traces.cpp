// Traces, measurements and trial runs.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

constexpr ProgramStepRecord Step10 = {PROGRAM_STEP_WHOLE, 0, 0, 10}, Step20 = {PROGRAM_STEP_WHOLE, 0, 0, 20};

}  // namespace

Calls TraceCalls() {
  return {
      CALL(SamplingTraceDataWrite, 2, "NEW", TraceFile.size(), TraceFile.data()),
      CALL(StatusLatchTraceDataWrite, 2, "MAIN", TraceFile.size(), TraceFile.data()),
      CALL(ProgramTraceDataWrite, 2, "MAIN", TraceFile.size(), TraceFile.data()),
      CALL(SfcTraceDataWrite, 2, "MAIN", SfcTraceFile.size(), SfcTraceFile.data()),
      CALL(TraceDataWrite, 2, "NEW", TraceFile.size(), TraceFile.data()),
      CALL(TraceDataWrite2, 1, 2, "MAIN", TraceFile.size(), TraceFile.data()),
      SIZED(SamplingTraceDataRead, 2, "MAIN", size, buffer),
      SIZED(StatusLatchTraceDataRead, 2, "MAIN", size, buffer),
      SIZED(ProgramTraceDataRead, 2, "MAIN", size, buffer),
      SIZED(SfcTraceDataRead, 2, "MAIN", size, buffer),
      SIZED(TraceDataRead, 2, "MAIN", size, buffer),
      SIZED(TraceDataRead2, 1, 2, "MAIN", size, buffer),
      CALL(SamplingTraceRegist, 1, 2, "MAIN"),
      CALL(StatusLatchTraceRegist, 1, 2, "MAIN"),
      CALL(ProgramTraceRegist, 3, 2, "MAIN"),
      CALL(SfcTraceRegist, 1, 2, "MAIN"),
      CALL(TraceRegist, 1, 2, "MAIN"),
      CALL(TraceRegist2, 1, 3, 2, "MAIN"),
      CALL(SamplingTraceRun, 1),
      CALL(ProgramTraceRun, 0),
      CALL(SfcTraceRun, 1),
      CALL(TraceRun, 1),
      CALL(SamplingTraceTriggerON),
      CALL(StatusLatchTraceTriggerON),
      CALL(ProgramTraceTriggerON),
      CALL(TraceTriggerON),
      CALL(SamplingTraceStatusRead, Out()),
      CALL(StatusLatchTraceStatusRead, Out()),
      CALL(ProgramTraceStatusRead, Out()),
      CALL(SfcTraceStatusRead, Out()),
      CALL(TraceStatusRead, Out()),
      SIZED(SamplingTraceResultRead, 2, "MAIN", size, buffer),
      SIZED(StatusLatchTraceResultRead, 2, "MAIN", size, buffer),
      SIZED(ProgramTraceResultRead, 2, "MAIN", size, buffer),
      SIZED(SfcTraceResultRead, 2, "MAIN", size, buffer),
      SIZED(TraceResultRead, 2, "MAIN", size, buffer),
      SIZED(TraceResultRead2, 1, 2, "MAIN", size, buffer),
      UNSERVED(StatusLatchTraceRun),
      UNSERVED(TracePatternGet),

      CALL(RegistRelease),
      CALL(ScanTimeRegist, 1, "MAIN", Held(Step10), Held(Step20)),
      SIZED(ScanTimeDataRead, size, buffer),
      CALL(ScanTimeDataDetailRead, Out(), Out(), Out(), Out(), Out(), Out()),
      CALL(ProgramListRegist, 1),
      SIZED(ProgramListDataRead, size, buffer),
      CALL(IntProgramListRegist, 1),
      SIZED(IntProgramListDataRead, size, buffer),
      CALL(ProgramMonitorRegist, 1, "MAIN"),
      CALL(SimulationRegist, 1, 1, 2, 2, "MAIN"),
      CALL(PartsRegist, 1, "MAIN", Room(92)),
      CALL(PartsRun, 1),
      CALL(PartsRunStatusRead, Out()),
      CALL(SkipRunRegist, 1, "MAIN", 2, Room(2 * 8)),
      UNSERVED(StepRun),
      UNSERVED(StepRunStatusRead),
      UNSERVED(BreakPointRegist),
      UNSERVED(BreakPointRead),
      UNSERVED(BreakDeviceRegist),
      UNSERVED(BreakDeviceRead),
      UNSERVED(SkipRangeRegist),
      UNSERVED(SkipRangeRead),
      UNSERVED(BackupDeviceMemorySim2),
      UNSERVED(IoSystemRegist),
      UNSERVED(IoSystemStatusRead),
  };
}

}  // namespace ztunit::test::calls

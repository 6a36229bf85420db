// Running and stopping one program. The main layer's run command also carries a time.
#include "protocol/compat/remote_program.h"

#include "protocol/compat/remote.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

constexpr uint16_t TimedOption = 2;

// The controller keeps 15 bits of a time, and counts the longer ones in coarse steps.
Result RunTimeRound(uint32_t& time) {
  constexpr uint32_t CountMax = 32767;
  constexpr uint32_t CoarseStep = 10'000;
  if (!InRange(time, 1, int64_t{CountMax} * CoarseStep)) return UNIT_E_RUN_TIME;
  if (time >= CountMax) time = DivideUp(time, CoarseStep) * CoarseStep;
  return Success;
}

Result ProgramRun(MainUnit& unit, uint32_t mode, const char* name, uint32_t option, uint32_t time) {
  LocatedFile program;
  ZT_TRY(unit.ProgramLocate(name, program));
  Request request(unit, command::RemoteProgramRun2);
  ProgramOrderPut(request, mode, program, option).U32(time);
  return Completed(unit, request.Exchange());
}

}  // namespace

Result MainUnit::RemoteProgramRun(uint32_t mode, const char* name, uint32_t option) {
  ZT_TRY(RunModeCheck(mode));
  ZT_TRY(ProgramOptionCheck(option));
  return ProgramRun(*this, mode, name, option, 0);
}

Result MainUnit::RemoteProgramRun2(uint32_t mode, const char* name, uint32_t option, uint32_t time) {
  ZT_TRY(RunModeCheck(mode));
  ZT_TRY(static_cast<uint16_t>(option) == TimedOption ? RunTimeRound(time) : ProgramOptionCheck(option));
  return ProgramRun(*this, mode, name, option, time);
}

Result MainUnit::RemoteProgramStop(uint32_t mode, const char* name, uint32_t option) {
  ZT_TRY(RunModeCheck(mode));
  ZT_TRY(ProgramOptionCheck(option));
  LocatedFile program;
  ZT_TRY(ProgramLocate(name, program));
  Request request(*this, command::RemoteProgramStop);
  ProgramOrderPut(request, mode, program, option);
  return Completed(*this, request.Exchange());
}

}  // namespace ztunit

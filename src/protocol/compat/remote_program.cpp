#include "protocol/compat/remote_program.h"

#include "protocol/compat/remote.h"

namespace ztunit {
namespace {

Result ProgramOrder(CompatUnit& unit, Command command, uint32_t mode, const char* name, uint32_t option) {
  ZT_TRY(RunModeCheck(mode));
  LocatedFile program;
  ZT_TRY(FileNameCheck(name, "VPG", program.Name));
  ZT_TRY(ProgramOptionCheck(option));
  ZT_TRY(FileSearch(unit, program));

  Request request(unit, command);
  ProgramOrderPut(request, mode, program, option);
  return Completed(unit, request.Exchange());
}

}  // namespace

Result CompatUnit::RemoteProgramRun(uint32_t mode, const char* name, uint32_t option) {
  return ProgramOrder(*this, command::RemoteProgramRun, mode, name, option);
}

Result CompatUnit::RemoteProgramStop(uint32_t mode, const char* name, uint32_t option) {
  return ProgramOrder(*this, command::RemoteProgramStop, mode, name, option);
}

}  // namespace ztunit

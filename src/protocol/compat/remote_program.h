// Running and stopping one program.
#pragma once

#include "protocol/compat/file_commands.h"
#include "protocol/request.h"

namespace ztunit {

// Of an option only the low 16 bits count.
constexpr Result ProgramOptionCheck(uint16_t option) { return option <= 1 ? Success : UNIT_E_PROGRAM_RUN_ARG; }

// What the commands of both layers begin with.
inline Writer& ProgramOrderPut(Request& request, uint32_t mode, const LocatedFile& program, uint32_t option) {
  return request.U16(mode).U16(program.Number).Put(program.Name).U16(option);
}

}  // namespace ztunit

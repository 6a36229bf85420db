// The commands for the steps of a program and for changing them during RUN, one request each. They serve both layers;
// those that the main layer sends another way are the unit's own.
#pragma once

#include "protocol/compat/file_commands.h"
#include "protocol/program_change.h"

namespace ztunit {

// The data is whole steps.
Result ProgramDataRead(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, ByteSpan data);

Result SfcDataRead(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, SfcPart& part);

// A change begins with a command that names the program, is staged, and takes effect with a second command.
Result ProgramRunWriteSend1(CompatUnit& unit, const LocatedFile& file);
Result ProgramRandomRunWriteSend1(CompatUnit& unit, const LocatedFile& file);
Result ProgramRandomRunWriteSend2(CompatUnit& unit, const RandomChanges& changes);
Result ProgramBlockRunWriteSend1(CompatUnit& unit, const LocatedFile& file);

// The main layer's commands of the same shape, which can also withdraw a change that was begun.
enum class ChangePhase : uint16_t { Withdraw = 0, Begin = 1 };

Result Command1701Ex(CompatUnit& unit, const LocatedFile& file);
Result Command1711(CompatUnit& unit, const LocatedFile& file, ChangePhase phase);
Result SfcBlockRunWriteCommand(CompatUnit& unit, ChangePhase phase, uint16_t handle, const PaddedName& name);

// These begin a change, and say whether the controller has begun it: also when a cancel took the place of its answer.
// A change that has begun must be withdrawn when a later step fails.
Result ProgramRunWriteSend1(CompatUnit& unit, const LocatedFile& file, bool& begun);
Result Command1711(CompatUnit& unit, const LocatedFile& file, bool& begun);
Result SfcBlockRunWriteCommand(CompatUnit& unit, uint16_t handle, const PaddedName& name, bool& begun);

}  // namespace ztunit

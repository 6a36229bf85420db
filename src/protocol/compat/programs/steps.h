// The steps of which the program sequences are made. The file is locked or open.
#pragma once

#include "protocol/compat/programs/commands.h"

namespace ztunit {

// The compatible layer's way to read the lengths at the head of a program file.
Result ProgramSizeGet(CompatUnit& unit, const LocatedFile& file, FileHeaderLengths& lengths);

// Reads `steps` steps in pieces, with progress, and counts their bytes in `size`. A null buffer asks for the size
// alone.
Result ProgramDataReadLoop(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, uint32_t steps,
                           uint32_t& size, void* buffer);

// Writes whole steps in pieces, with progress.
Result ProgramFileWriteLoop(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position,
                            ByteView data);

// Writes words into a work-device table ahead of the command that uses them: in pieces, without progress.
Result RunWriteStage(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words);

// Stage a change: the old steps and the new ones directly behind them, or the scattered entries.
Result RunWriteDataSendLoop(CompatUnit& unit, const StepChange& change);
Result RandomRunWriteDataSendLoop(CompatUnit& unit, const RandomChanges& changes);

// Begin a change, stage it and make it effective. The first failure ends them.
Result ProgramRunWrite3Step(CompatUnit& unit, const LocatedFile& file, const StepChange& change);
Result ProgramRandomRunWriteStep(CompatUnit& unit, const LocatedFile& file, const RandomChanges& changes);

}  // namespace ztunit

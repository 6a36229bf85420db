// The arguments, checks and steps that the forms of the writes during RUN share.
#pragma once

#include "protocol/compat/programs/steps.h"
#include "protocol/main/programs/access.h"

namespace ztunit {

struct RunWriteOptions {
  uint32_t Mode;
  uint32_t NoCopy;
  int32_t Enlargement;  // steps

  Result Check() const;

  // Whether the controller has refused a change for want of room, and the host wants the file enlarged then.
  bool Enlarges(Result refusal) const;
  Result GrowthGet(int32_t& bytes) const;
};

// What the controller says of its block writes.
struct BlockLimits {
  uint16_t Marker = 0;
  uint16_t Reserved = 0;
  uint16_t CountMax = 0;
  uint16_t StepsMax = 0;

  Result Check(int32_t count) const;
};

// The argument checks of each kind of write, in their order. They make the program's names, and only the block form
// sends anything: it reads the limits.
Result StepWriteCheck(uint32_t drive, const char* name, const StepChange& change, const RunWriteOptions& options,
                      ProgramFile& program);
Result RandomWriteCheck(uint32_t drive, const char* name, const RandomChanges& changes, ProgramFile& program);
Result BlockWriteCheck(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const RunWriteOptions& options,
                       BlockLimits& limits, ProgramFile& program);

// Reads the program's length and checks the blocks against it.
Result BlockChangesMake(MainUnit& unit, const ProgramFile& program, std::span<const RunWriteBlock> blocks,
                        const BlockLimits& limits, BlockChanges& changes);

// The signal states of one change. More words than the block holds are UNIT_E_SIZE.
using SignalBlock = std::array<uint8_t, 70>;
Result SignalBlockMake(const StepChange& change, const Signals& signals, SignalBlock& block);
Result SignalBlockSend(MainUnit& unit, const SignalBlock& block);

// Like ProgramRunWrite3Step, these begin a change, hand it over and make it effective; `signals` is null for none.
// `begun` says whether the controller has begun the change, which a failure then leaves to be withdrawn.
Result ProgramRunWriteStep(MainUnit& unit, const LocatedFile& file, const StepChange& change, const Signals* signals,
                           bool& begun);
Result ProgramBlockRunWriteStep(MainUnit& unit, const LocatedFile& file, const BlockChanges& changes,
                                const Signals* signals, bool& begun);

}  // namespace ztunit

// Changing a program while the controller runs it.
#include "protocol/main/file_update.h"
#include "protocol/main/programs/memory_check.h"
#include "protocol/main/programs/run_write_sequence.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// What ProgramRunWrite stands for.
constexpr RunWriteOptions PlainOptions{.Mode = 1, .NoCopy = 1, .Enlargement = 500};

// A write that looks at the program memory first, on the CPUs that need it. `signals` is null for none.
class CheckedWrite : public ProgramRunWriteSequence {
 protected:
  CheckedWrite(MainUnit& unit, const ProgramFile& program, const Signals* signals)
      : ProgramRunWriteSequence(unit, program), signals_(signals) {}
  ~CheckedWrite() = default;

  Result MemoryCheck() override {
    return support_.Supported ? ProgramMarkerSearch(unit_, program_.Located, support_.ClusterSize, range_) : Success;
  }

  const Signals* const signals_;
  MemoryCheckSupport support_;
  MemoryCheckRange range_;
};

class StepWrite final : public CheckedWrite {
 public:
  StepWrite(MainUnit& unit, const ProgramFile& program, const StepChange& change, const Signals* signals)
      : CheckedWrite(unit, program, signals), change_(change) {}

  Result Prepare() {
    if (change_.OldSteps > change_.NewSteps) return Success;
    ZT_TRY(LineFailureOnly(CpuSeriesCheck(unit_, support_)));
    if (!support_.Supported) return Success;
    if (const Result failure = RunWriteBlockStep(unit_, program_.Located, change_, range_)) {
      support_ = {};
      return LineFailureOnly(failure);
    }
    return MemoryCheck();
  }

 private:
  Result Change(bool& begun) override { return ProgramRunWriteStep(unit_, program_.Located, change_, signals_, begun); }
  Result Withdraw() override { return Command1701Ex(unit_, program_.Located); }

  const StepChange& change_;
};

class BlockWrite final : public CheckedWrite {
 public:
  BlockWrite(MainUnit& unit, const ProgramFile& program, const Signals* signals)
      : CheckedWrite(unit, program, signals) {}

  Result Prepare(std::span<const RunWriteBlock> blocks, const BlockLimits& limits) {
    if (BlockLengthSum(blocks) >= 0) ZT_TRY(LineFailureOnly(CpuSeriesCheck(unit_, support_)));
    if (support_.Supported) ZT_TRY(RunWriteBlockLoop(unit_, program_.Located, blocks, range_));
    ZT_TRY(MemoryCheck());
    return BlockChangesMake(unit_, program_, blocks, limits, changes_);
  }

 private:
  Result Change(bool& begun) override {
    return ProgramBlockRunWriteStep(unit_, program_.Located, changes_, signals_, begun);
  }
  Result Withdraw() override { return Command1711(unit_, program_.Located, ChangePhase::Withdraw); }

  BlockChanges changes_;
};

Result StepWriteRun(MainUnit& unit, uint32_t drive, const char* name, const StepChange& change,
                    const RunWriteOptions& options, const Signals* signals) {
  ProgramFile program;
  ZT_TRY(StepWriteCheck(drive, name, change, options, program));
  ZT_TRY(ProgramSearch(unit, program));
  StepWrite write(unit, program, change, signals);
  ZT_TRY(write.Prepare());
  return Completed(unit, write.Run(options));
}

Result BlockWriteRun(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const RunWriteBlock* blocks,
                     const RunWriteOptions& options, const Signals* signals) {
  BlockLimits limits;
  ProgramFile program;
  ZT_TRY(BlockWriteCheck(unit, drive, name, count, options, limits, program));
  ZT_TRY(ProgramSearch(unit, program));
  BlockWrite write(unit, program, signals);
  ZT_TRY(write.Prepare(std::span(blocks, count), limits));
  return Completed(unit, write.Run(options));
}

// A change without a second try or a boot copy. Any failure of `change()` or of the stamp puts the old stamp back.
template <class Change>
Result SingleTryRun(MainUnit& unit, ProgramFile& program, Change change) {
  ZT_TRY(ProgramSearch(unit, program));
  FileUpdate update(unit, program.Path);
  update.Keep(program.Former);
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(change()));
  return Completed(unit, update.Commit());
}

}  // namespace

Result MainUnit::ProgramRunWrite3(uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                  uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base, uint32_t,
                                  uint32_t, uint32_t mode, uint32_t noCopy, int32_t enlargement) {
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  return StepWriteRun(*this, drive, name, change, {mode, noCopy, enlargement}, nullptr);
}

Result MainUnit::ProgramRunWrite(uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                 uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                                 uint32_t reserved) {
  return ProgramRunWrite3(drive, name, oldData, address, oldSteps, newData, newSteps, base, reserved, 0,
                          PlainOptions.Mode, PlainOptions.NoCopy, PlainOptions.Enlargement);
}

Result MainUnit::ProgramRunWriteSignal(uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                       uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                                       uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                                       int32_t enlargement, uint32_t signalMode, uint32_t signalWords,
                                       const void* signalData, uint32_t signalFlag) {
  const Signals signals{signalWords, signalData, signalFlag};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (!wanted) {
    return ProgramRunWrite3(drive, name, oldData, address, oldSteps, newData, newSteps, base, reserved1, reserved2,
                            mode, noCopy, enlargement);
  }
  if (!Support.TakesStepSignals()) return UNIT_E_CPU_FUNCTION;
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  return StepWriteRun(*this, drive, name, change, {mode, noCopy, enlargement}, &signals);
}

Result MainUnit::ProgramBlockRunWrite2(uint32_t drive, const char* name, int32_t count, const RunWriteBlock* blocks,
                                       uint32_t mode, uint32_t noCopy, int32_t enlargement) {
  return BlockWriteRun(*this, drive, name, count, blocks, {mode, noCopy, enlargement}, nullptr);
}

Result MainUnit::ProgramBlockRunWriteSignal(uint32_t drive, const char* name, int32_t count,
                                            const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy,
                                            int32_t enlargement, uint32_t signalMode, uint32_t signalWords,
                                            const void* signalData, uint32_t signalFlag) {
  const Signals signals{signalWords, signalData, signalFlag};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (!wanted) return ProgramBlockRunWrite2(drive, name, count, blocks, mode, noCopy, enlargement);
  if (!Support.TakesBlockSignals()) return UNIT_E_CPU_FUNCTION;
  return BlockWriteRun(*this, drive, name, count, blocks, {mode, noCopy, enlargement}, &signals);
}

Result MainUnit::ProgramRandomRunWrite(uint32_t drive, const char* name, int32_t count, const void* entries) {
  const RandomChanges changes{count, entries};
  ProgramFile program;
  ZT_TRY(RandomWriteCheck(drive, name, changes, program));
  return SingleTryRun(*this, program, [&] { return ProgramRandomRunWriteStep(*this, program.Located, changes); });
}

Result MainUnit::SfcProgramRunWrite(uint32_t drive, const char* name, uint32_t, const void* oldData,
                                    ProgramStepRecord position, uint32_t oldSteps, const void* newData,
                                    uint32_t newSteps, uint32_t base, uint32_t reserved) {
  if (position.Kind == PROGRAM_STEP_WHOLE) {
    return ProgramRunWrite(drive, name, oldData, position.StartStep, oldSteps, newData, newSteps, base, reserved);
  }
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(PositionNormalize(position));
  const StepChange change{position, oldData, oldSteps, newData, newSteps, base};
  ZT_TRY(change.Check());
  ProgramFile program;
  ZT_TRY(ProgramNamesMake(drive, name, program));
  return SingleTryRun(*this, program, [&] {
    SfcPart part;
    ZT_TRY(SfcDataRead(*this, program.Located, position, part));
    ZT_TRY(change.CheckWithin(part));
    bool begun = false;
    const Result changed = ProgramRunWriteStep(*this, program.Located, change, nullptr, begun);
    if (changed != Success && begun) {
      const CancelPause held(*this);
      Command1701Ex(*this, program.Located);
    }
    return changed;
  });
}

Result MainUnit::SfcProgramRunWriteEx(uint32_t drive, const char* name, uint32_t, uint32_t, uint32_t address,
                                      const void* oldData, uint32_t oldSteps, const void* newData, uint32_t newSteps,
                                      uint32_t base, uint32_t reserved, uint32_t mode, uint32_t noCopy,
                                      int32_t enlargement) {
  return ProgramRunWrite3(drive, name, oldData, address, oldSteps, newData, newSteps, base, 0, reserved, mode, noCopy,
                          enlargement);
}

Result MainUnit::SfcProgramRunWriteExSignal(uint32_t drive, const char* name, uint32_t, uint32_t, uint32_t address,
                                            const void* oldData, uint32_t oldSteps, const void* newData,
                                            uint32_t newSteps, uint32_t base, uint32_t reserved, uint32_t mode,
                                            uint32_t noCopy, int32_t enlargement, uint32_t signalMode,
                                            uint32_t signalWords, const void* signalData, uint32_t signalFlag) {
  return ProgramRunWriteSignal(drive, name, oldData, address, oldSteps, newData, newSteps, base, 0, reserved, mode,
                               noCopy, enlargement, signalMode, signalWords, signalData, signalFlag);
}

}  // namespace ztunit

#include "protocol/main/programs/run_write_steps.h"

#include "protocol/compat/work_devices.h"

namespace ztunit {
namespace {

constexpr uint32_t SignalWordsMax = 32;

}  // namespace

Result RunWriteOptions::Check() const {
  ZT_TRY(ForceModeCheck(Mode));
  return NoCopy <= 1 ? Success : UNIT_E_RUN_WRITE_MODE;
}

bool RunWriteOptions::Enlarges(Result refusal) const {
  return Mode == ForceMode && EndCodeMatch(refusal, EndCode::ProgramTooLong);
}

Result RunWriteOptions::GrowthGet(int32_t& bytes) const {
  if (!InRange(Enlargement, 0, INT32_MAX / StepSize)) return UNIT_E_SIZE;
  bytes = Enlargement * int32_t{StepSize};
  return Success;
}

Result BlockLimits::Check(int32_t count) const {
  if (Marker != BlockRunWriteMarker) return UNIT_E_CPU_FUNCTION;
  return InRange(count, 1, CountMax) ? Success : UNIT_E_BLOCK_COUNT;
}

Result StepWriteCheck(uint32_t drive, const char* name, const StepChange& change, const RunWriteOptions& options,
                      ProgramFile& program) {
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(change.Check());
  ZT_TRY(ProgramNamesMake(drive, name, program));
  return options.Check();
}

Result RandomWriteCheck(uint32_t drive, const char* name, const RandomChanges& changes, ProgramFile& program) {
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(changes.Check());
  return ProgramNamesMake(drive, name, program);
}

Result BlockWriteCheck(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const RunWriteOptions& options,
                       BlockLimits& limits, ProgramFile& program) {
  ZT_TRY(WorkDeviceDataRead(unit, work_table::BlockRunWrite, 0, RecordBytes(limits)));
  ZT_TRY(limits.Check(count));
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(ProgramNamesMake(drive, name, program));
  return options.Check();
}

Result BlockChangesMake(MainUnit& unit, const ProgramFile& program, std::span<const RunWriteBlock> blocks,
                        const BlockLimits& limits, BlockChanges& changes) {
  FileHeaderLengths lengths;
  ZT_TRY(ProgramLengthsRead(unit, program.Path, lengths));
  return BlockChangesCheck(blocks, lengths.Steps, limits.StepsMax, changes);
}

Result SignalBlockMake(const StepChange& change, const Signals& signals, SignalBlock& block) {
  if (signals.Words > SignalWordsMax) return UNIT_E_SIZE;
  Writer(block).U16(0).U16(change.NewSteps).U16(signals.Flag).Field(signals.Bytes(), SignalWordsMax * 2, 0xFF);
  return Success;
}

Result SignalBlockSend(MainUnit& unit, const SignalBlock& block) {
  return RunWriteSend(unit, work_table::RunWriteSignal, 0, block);
}

Result ProgramRunWriteStep(MainUnit& unit, const LocatedFile& file, const StepChange& change, const Signals* signals,
                           bool& begun) {
  SignalBlock block{};
  if (signals != nullptr) ZT_TRY(SignalBlockMake(change, *signals, block));
  ZT_TRY(ProgramRunWriteSend1(unit, file, begun));
  ZT_TRY(RunWriteDataSendLoop(unit, change));
  if (signals != nullptr) ZT_TRY(SignalBlockSend(unit, block));
  return unit.ProgramRunWriteSend2(change);
}

Result ProgramBlockRunWriteStep(MainUnit& unit, const LocatedFile& file, const BlockChanges& changes,
                                const Signals* signals, bool& begun) {
  ZT_TRY(Command1711(unit, file, begun));
  ZT_TRY(signals != nullptr ? unit.RedundantVMBFileWrite(changes, *signals) : unit.VMBFileWrite(changes));
  return unit.ProgramBlockRunWriteSend2();
}

}  // namespace ztunit

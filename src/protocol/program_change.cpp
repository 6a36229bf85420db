#include "protocol/program_change.h"

namespace ztunit {
namespace {

constexpr uint32_t WithoutSignals = 1;
constexpr uint32_t WithSignals = 2;

}  // namespace

Result StepChange::CheckWithin(const SfcPart& part) const {
  if (Position.StartStep > part.Steps) return UNIT_E_PROGRAM_ARG;
  return Position.StartStep + OldSteps <= part.Steps + 1u ? Success : UNIT_E_SIZE;
}

void BlockChanges::Put(Writer& writer, uint32_t entrySize) const {
  for (const RunWriteBlock& block : Blocks) {
    writer.U16(block.Kind).U16(block.BlockNumber).U16(block.StepNumber).U32(block.Address).U32(block.Base);
    writer.U16(block.OldSteps).U16(block.NewSteps).Zeros(entrySize - ShortEntrySize);
  }
  for (const RunWriteBlock& block : Blocks) writer.Bytes(BytesAt(block.OldData, block.OldSteps * StepSize));
  for (const RunWriteBlock& block : Blocks) writer.Bytes(BytesAt(block.NewData, block.NewSteps * StepSize));
}

Result BlockChangesCheck(std::span<const RunWriteBlock> blocks, uint32_t programSteps, uint32_t stepsMax,
                         BlockChanges& changes) {
  changes = {blocks};
  for (const RunWriteBlock& block : blocks) {
    ZT_TRY(AddressCheck(block.Address, programSteps));
    if (!InRange(block.OldSteps, 0, stepsMax - changes.OldSteps)) return UNIT_E_SIZE;
    if (!InRange(block.NewSteps, 0, stepsMax - changes.NewSteps)) return UNIT_E_SIZE;
    changes.OldSteps += block.OldSteps;
    changes.NewSteps += block.NewSteps;
  }
  return Success;
}

Result Signals::Wanted(uint32_t signalMode, bool& wanted) const {
  if (signalMode != WithoutSignals && signalMode != WithSignals) return UNIT_E_REMOTE_OPTION2;
  wanted = signalMode == WithSignals && Flag != 0;
  return wanted && Words > INT32_MAX / 2 ? UNIT_E_SIZE : Success;
}

}  // namespace ztunit

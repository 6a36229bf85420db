#include "protocol/main/programs/run_write_sequence.h"

#include "protocol/main/programs/boot_copy.h"

namespace ztunit {

Result RunWriteSequence::Run(const RunWriteOptions& options) {
  ZT_TRY(Open());
  if (const Result failure = ChangePrepare()) return FirstFailure(failure, Close());
  Result changed = Change();
  if (options.Enlarges(changed)) {
    ZT_TRY(ReopenEnlarged(options));
    changed = Change();
  }
  if (changed != Success) {
    // Only a refusal proves that the program is as it was. After a line fault the change may have been made.
    if (EndCodeGroupMatch(changed, EndCodeGroup::Controller)) Undo();
    Close();
    return changed;
  }

  const Result stamped = StampSet();
  ZT_TRY(FirstFailure(stamped, Close()));
  return options.NoCopy == 0 ? BootCopy() : Success;
}

// After a failure the file is closed.
Result RunWriteSequence::ReopenEnlarged(const RunWriteOptions& options) {
  StampRestore();
  const Result withdrawn = Withdraw();
  ZT_TRY(FirstFailure(withdrawn, Close()));

  int32_t growth = 0;
  ZT_TRY(options.GrowthGet(growth));
  ZT_TRY(Resize(growth));
  growth_ = growth;

  if (const Result failure = MemoryCheck()) {
    StampRestore();
    return failure;
  }
  if (const Result failure = Open()) {
    Undo();
    return failure;
  }
  if (const Result failure = ChangePrepare()) {
    Undo();
    return FirstFailure(failure, Close());
  }
  return Success;
}

void RunWriteSequence::Undo() {
  if (growth_) ResizeUndo(*growth_);
  StampRestore();
}

Result ProgramRunWriteSequence::Open() { return FileOpenSafe(unit_, open_mode::Write, program_.Path, handle_); }

Result ProgramRunWriteSequence::Close() { return unit_.FileCloseSafe(handle_); }

Result ProgramRunWriteSequence::Resize(int32_t growth) {
  return FileInformationOffsetGet(unit_, program_.Path, program_.Located.Number, growth, grownSize_);
}

Result ProgramRunWriteSequence::StampSet() { return FileDateTimeSetNow(unit_, program_.Path); }

void ProgramRunWriteSequence::StampRestore() { FileDateTimeChangeCommand(unit_, program_.Path, program_.Former.Stamp); }

Result ProgramRunWriteSequence::BootCopy() { return ProgramFileCopyStep(unit_, program_, grownSize_); }

}  // namespace ztunit

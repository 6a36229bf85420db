#include "protocol/main/programs/run_write_sequence.h"

#include "protocol/main/programs/boot_copy.h"
#include "protocol/scopes.h"

namespace ztunit {

Result RunWriteSequence::Run(const RunWriteOptions& options) {
  ZT_TRY(Open());
  if (const Result failure = ChangePrepare()) return FirstFailure(failure, Close());
  bool begun = false;
  Result changed = Change(begun);
  if (options.Enlarges(changed)) {
    ZT_TRY(ReopenEnlarged(options));
    begun = false;
    changed = Change(begun);
  }
  if (changed != Success) {
    Abandon(changed, begun);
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
  bool taken = false;
  const Result resized = Resize(growth, taken);
  if (taken) growth_ = growth;
  if (resized != Success) {
    if (taken) Undo();
    return resized;
  }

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

// A change that has begun would otherwise take effect with the next one. Only a refusal proves that the program is as
// it was: after a line fault the change may have been made.
void RunWriteSequence::Abandon(Result failure, bool begun) {
  const CancelPause held(unit_);
  if (begun) Withdraw();
  if (EndCodeGroupMatch(failure, EndCodeGroup::Controller)) Undo();
}

// Gets through a held cancel, as the close does: the shrink must follow the read of the size.
void RunWriteSequence::Undo() {
  const CancelPause held(unit_);
  if (growth_) ResizeUndo(*growth_);
  StampRestore();
}

Result ProgramRunWriteSequence::Open() { return FileOpenSafe(unit_, open_mode::Write, program_.Path, handle_); }

Result ProgramRunWriteSequence::Close() { return unit_.FileCloseSafe(handle_); }

Result ProgramRunWriteSequence::Resize(int32_t growth, bool& taken) {
  return FileInformationOffsetGet(unit_, program_.Path, program_.Located.Number, growth, grownSize_, taken);
}

Result ProgramRunWriteSequence::StampSet() { return FileDateTimeSetNow(unit_, program_.Path); }

void ProgramRunWriteSequence::StampRestore() { FileDateTimeChangeCommand(unit_, program_.Path, program_.Former.Stamp); }

Result ProgramRunWriteSequence::BootCopy() { return ProgramFileCopyStep(unit_, program_, grownSize_); }

}  // namespace ztunit

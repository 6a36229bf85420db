#include "protocol/main/file_update.h"

#include <algorithm>

#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

Result FileUpdate::StampKeep() {
  uint16_t number = 0;
  // Whatever else keeps the search from finding the file is left for the open to meet.
  if (const Result found = FileSearchCommand(unit_, file_, number)) return found == UNIT_E_CANCELLED ? found : Success;
  FileInformation former;
  ZT_TRY(FileInformationReadCommand(unit_, file_, number, former));
  Keep(former);
  return Success;
}

Result FileUpdate::Open() { return FileOpenSafe(unit_, open_mode::Write, file_, handle_); }

Result FileUpdate::OpenOrCreate(uint32_t size, Creator create) {
  const Result opened = Open();
  if (EndCodeMatch(opened, EndCode::FileAbsent)) return Create(size, create);
  ZT_TRY(opened);
  return Grow(size);
}

Result FileUpdate::Grow(uint32_t size) {
  wanted_ = size;
  std::optional<FileInformation> entry;
  const Result grown = FileSizeAdjust(unit_, file_, size, entry);
  if (entry) {
    size_ = std::max(entry->Size, size);
    // Nothing has been written yet, so the entry still has the stamp to put back once a new one went out.
    grown_ = entry;
  }
  return Check(grown);
}

Result FileUpdate::Create(uint32_t size, Creator create) {
  Result result = create(unit_, file_, size);
  // A cancelled request has still been sent.
  created_ = result == Success || result == UNIT_E_CANCELLED;
  wanted_ = size_ = size;
  if (result == Success) result = Open();
  return DeleteOnFailure(result);
}

Result FileUpdate::Store(ByteView data) {
  ZT_TRY(Check(FileWriteLoop(unit_, handle_, 0, data)));
  return Oversized() ? Check(FileCommand182C(unit_, file_, wanted_)) : Success;
}

Result FileUpdate::Commit() {
  ZT_TRY(Check(Stamp()));
  return unit_.FileCloseSafe(handle_);
}

Result FileUpdate::CommitOrDelete() {
  ZT_TRY(Check(Stamp()));
  return DeleteOnFailure(unit_.FileCloseSafe(handle_));
}

Result FileUpdate::CommitOrUndo() {
  ZT_TRY(Check(Stamp()));
  const Result closed = unit_.FileCloseSafe(handle_);
  if (closed != Success) StampRestore();
  return DeleteOnFailure(closed);
}

Result FileUpdate::Abandon(Result failure) {
  StampRestore();
  return DeleteOnFailure(FileCloseAfter(unit_, handle_, failure));
}

Result FileUpdate::Stamp() {
  stamped_ = true;
  return FileDateTimeSetNow(unit_, file_);
}

void FileUpdate::StampRestore() {
  if (former_) {
    FileDateTimeChangeCommand(unit_, file_, former_->Stamp);
  } else if (grown_ && stamped_) {
    FileDateTimeChangeCommand(unit_, file_, grown_->Stamp);
  }
}

Result FileUpdate::DeleteOnFailure(Result result) {
  if (result != Success && created_) unit_.FileDeleteSafe(file_);
  return result;
}

Result FileCreateDuringRun(MainUnit& unit, const FilePath& file, uint32_t size) {
  bool running = false;
  if (file.Drive == 0) ZT_TRY(CpuRunningRead(unit, running));
  if (!running) return FileCommandRetryArrange(unit, file, size);
  const Result result = FileCommand182F(unit, file, size);
  return EndCodeMatch(result, EndCode::SubCommandUnknown) ? UNIT_E_CPU_RUNNING : result;
}

Result FileCreateAware(MainUnit& unit, const FilePath& file, uint32_t size) {
  const bool usedDuringRun = file.Text.ends_with(".VPG") || file.Text.ends_with(".VCD");
  return usedDuringRun ? FileCreateDuringRun(unit, file, size) : FileCommandRetryArrange(unit, file, size);
}

}  // namespace ztunit

#include "protocol/compat/file_access.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/end_codes.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t CopyPieceSize = 480;

using EndCodeTest = bool (*)(Result result, EndCode code);

bool CompatEndCodeMatch(Result result, EndCode code) { return result == EndCodeResult(ENDCODE_BASE_COMPAT, code); }

// A file that is about to be overwritten, and is deleted again after a failure if it is new.
class Target {
 public:
  Target(CompatUnit& unit, const LocatedFile& file, EndCodeTest matches)
      : unit_(unit), file_(file), matches_(matches) {}

  const LocatedFile& File() const { return file_; }

  // Creates the file or gives it the size. It is locked on success only.
  Result Prepare(uint32_t size) {
    const Result found = FileSearch(unit_, file_);
    ZT_TRY(matches_(found, EndCode::CompatFileAbsent) ? Create(size) : found);
    ZT_TRY(DeleteOnFailure(FileLock(unit_, LockMode::Lock, file_)));
    if (file_.Size == size) return Success;

    const FileChange change{.Selection = FileChange::SelectSize, .Size = size};
    const Result resized = RetryArranged([&] { return FileInformationWrite(unit_, file_, change); });
    if (resized != Success) Release();
    return resized;
  }

  Result Release() { return FileLock(unit_, LockMode::Release, file_); }

  Result DeleteOnFailure(Result result) {
    if (result != Success && created_) FileDeleteSend(unit_, file_);
    return result;
  }

 private:
  Result Create(uint32_t size) {
    file_.Size = size;
    const Result result = RetryArranged([&] { return CreateOnce(); });
    created_ = result == Success;
    return result;
  }

  Result CreateOnce() {
    const uint32_t sent = unit_.FramesSent;
    const Result result = FileCreate(unit_, file_);
    // The file may still have been created, but the number that deleting takes has not come.
    if (SentUnanswered(unit_, sent, result)) {
      const CancelPause pause(unit_);
      if (FileSearch(unit_, file_) == Success) FileDeleteSend(unit_, file_);
    }
    return result;
  }

  template <class Step>
  Result RetryArranged(Step step) {
    const Result result = step();
    if (!matches_(result, EndCode::DriveFragmented)) return result;
    ZT_TRY(DriveArrangeSend(unit_, file_.Drive));
    return step();
  }

  CompatUnit& unit_;
  LocatedFile file_;
  const EndCodeTest matches_;
  bool created_ = false;
};

Result WholeFileWrite(CompatUnit& unit, EndCodeTest matches, uint32_t drive, const char* name, uint32_t fileSize,
                      int32_t length, const void* data) {
  LocatedFile file;
  ZT_TRY(FileAddressMake(drive, name, nullptr, file));
  if (length < 1) return UNIT_E_SIZE;

  Target target(unit, file, matches);
  ZT_TRY(target.Prepare(fileSize));
  Result written = FileDataWriteLoop(unit, target.File(), 0, BytesAt(data, length));
  if (written == Success) written = FileStampWrite(unit, target.File());
  const Result released = target.Release();
  return FirstFailure(target.DeleteOnFailure(written), released);
}

Result WordRead(CompatUnit& unit, const LocatedFile& file, uint32_t offset, uint32_t& value) {
  uint16_t word = 0;
  ZT_TRY(FileDataRead(unit, file, offset, RecordBytes(word)));
  value = word;
  return Success;
}

}  // namespace

Result FileAddressMake(uint32_t drive, const char* name, const char* extension, LocatedFile& file) {
  ZT_TRY(DriveCheck(drive));
  file.Drive = drive;
  return FileNameCheck(name, extension, file.Name);
}

Result FileLocate(CompatUnit& unit, uint32_t drive, const char* name, const char* extension, LocatedFile& file) {
  ZT_TRY(FileAddressMake(drive, name, extension, file));
  return FileSearch(unit, file);
}

Result FileDataReadLoop(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteSpan data) {
  return Transfer(unit, data.size(), unit.Limits.ByteCountMax,
                  [&](Piece piece) { return FileDataRead(unit, file, offset + piece.Offset, piece.Of(data)); });
}

Result FileDataWriteLoop(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteView data) {
  return Transfer(unit, data.size(), unit.Limits.ByteCountMax,
                  [&](Piece piece) { return FileDataWrite(unit, file, offset + piece.Offset, piece.Of(data)); });
}

Result FileStampWrite(CompatUnit& unit, const LocatedFile& file) {
  return FileInformationWrite(unit, file, {.Selection = FileChange::SelectStamp, .Stamp = FileStampNow()});
}

Result TraceStatusGet(CompatUnit& unit, const LocatedFile& file, uint32_t& headerLength, uint32_t& bodyLength) {
  ZT_TRY(WordRead(unit, file, 0, headerLength));
  return WordRead(unit, file, headerLength, bodyLength);
}

Result TraceDataFileRead(CompatUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  LocatedFile file;
  ZT_TRY(FileLocate(unit, drive, name, nullptr, file));

  bool sized = false;
  const Result result = WithFileLock(unit, file, [&] {
    uint32_t headerLength = 0;
    uint32_t bodyLength = 0;
    ZT_TRY(TraceStatusGet(unit, file, headerLength, bodyLength));
    *size = headerLength + bodyLength;
    sized = true;
    ZT_TRY(unit.RoomCheck(*size));
    return buffer ? FileDataReadLoop(unit, file, 0, BytesAt(buffer, *size)) : Success;
  });
  // A size query does not heed a failed release.
  return sized && !buffer ? Success : result;
}

Result FileWriteExec(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                     const void* data) {
  return WholeFileWrite(unit, EndCodeMatch, drive, name, fileSize, length, data);
}

Result TraceDataFileWrite(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                          const void* data) {
  return WholeFileWrite(unit, CompatEndCodeMatch, drive, name, fileSize, length, data);
}

Result ProgramWriteExec(CompatUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, int32_t length,
                        const void* data) {
  std::string program;
  ZT_TRY(FileNameMake(name, FILE_TYPE_VPG, program));
  return FileWriteExec(unit, drive, program.c_str(), fileSize, length, data);
}

Result FileCopyExec(CompatUnit& unit, const LocatedFile& source, const LocatedFile& targetFile) {
  Target target(unit, targetFile, EndCodeMatch);
  ZT_TRY(target.Prepare(source.Size));
  if (const Result locked = FileLock(unit, LockMode::Lock, source)) {
    target.Release();
    return target.DeleteOnFailure(locked);
  }

  const Result copied = Transfer(unit, source.Size, CopyPieceSize, [&](Piece piece) {
    return FileCopySend(unit, source, target.File(), piece.Offset, piece.Count);
  });
  const Result targetReleased = target.Release();
  const Result sourceReleased = FileLock(unit, LockMode::Release, source);
  return FirstFailure(target.DeleteOnFailure(copied), FirstFailure(targetReleased, sourceReleased));
}

}  // namespace ztunit

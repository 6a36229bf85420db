// The main layer's operations on single files.
#include "protocol/end_codes.h"
#include "protocol/main/file_edits.h"
#include "protocol/main/file_update.h"
#include "protocol/main/main_unit.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// This layer knows two more kinds of file that a running CPU uses.
Result Create(MainUnit& unit, const FilePath& file, uint32_t size) {
  const bool usedDuringRun = file.Text.ends_with(".CAB") || file.Text.ends_with(".C32");
  return usedDuringRun ? FileCreateDuringRun(unit, file, size) : FileCreateAware(unit, file, size);
}

// A running controller resizes only files that are closed, so the file grows before it is opened.
Result RunFileOpen(MainUnit& unit, const FilePath& file, uint32_t size, FileUpdate& update) {
  uint32_t present = 0;
  const Result grown = RunFileWriteStep(unit, file, size, present);
  if (!EndCodeMatch(grown, EndCode::FileAbsent)) ZT_TRY(grown);

  const Result opened = update.Open();
  if (opened == Success) return update.Grow(size);
  if (EndCodeMatch(opened, EndCode::FileAbsent)) return update.Create(size, Create);
  if (update.Former()) ZT_TRY(FileCommand182D(unit, file, update.Former()->Size));
  return opened;
}

// For the same reason the file is closed while it is cut.
Result RunFileCut(MainUnit& unit, const FilePath& file, uint32_t size, FileUpdate& update) {
  Result result = unit.FileCloseSafe(update.Handle());
  if (result == Success) {
    const Result cut = FileCommand182D(unit, file, size);
    const Result reopened = update.Open();
    if (reopened == Success) return update.Check(cut);
    result = FirstFailure(cut, reopened);
  }
  update.StampRestore();
  return result;
}

}  // namespace

Result MainUnit::FileRead(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  FileInformation information;
  ZT_TRY(FileInformationSearch(*this, file, information));
  *size = information.Size;
  if (!buffer) return Success;
  ZT_TRY(RoomCheck(information.Size));
  return WithOpenFile(*this, open_mode::Read, file, [&](FileHandle handle) {
    return FileReadLoop(*this, handle, 0, BytesAt(buffer, information.Size));
  });
}

// Whatever the outcome, what the last one kept is gone.
Result MainUnit::FileRead2(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* /*buffer*/) {
  FileReadData = ByteVector();
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  ByteVector image;
  const auto read = [&](FileHandle handle) {
    FileInformation information;
    ZT_TRY(FileInformationSearch(*this, file, information));
    return FileImageRead(*this, handle, information.Size, image);
  };
  ZT_TRY(WithOpenFile(*this, open_mode::Read, file, read));
  *size = image.size();
  FileReadData = std::move(image);
  return Success;
}

Result MainUnit::GetFileReadData(uint32_t /*drive*/, const char* /*name*/, uint32_t /*type*/, uint32_t* size,
                                 void* buffer) {
  return FileReadDataGet(size, buffer);
}

Result MainUnit::FileWrite(uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  FileUpdate update(*this, file);
  ZT_TRY(update.StampKeep());
  ZT_TRY(update.OpenOrCreate(size, Create));
  ZT_TRY(update.Store(BytesAt(data, size)));
  return update.CommitOrDelete();
}

Result MainUnit::RunFileWrite(uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  if (drive != 0) return UNIT_E_DRIVE;
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  FileUpdate update(*this, file);
  ZT_TRY(update.StampKeep());
  ZT_TRY(RunFileOpen(*this, file, size, update));
  ZT_TRY(update.Check(FileWriteLoop(*this, update.Handle(), 0, BytesAt(data, size))));
  if (update.Oversized()) ZT_TRY(RunFileCut(*this, file, size, update));
  return update.CommitOrDelete();
}

Result MainUnit::FilePartsRead(uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                               uint32_t* count, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FilePartsReadBody(*this, file, offset, size, *count, buffer);
}

Result MainUnit::FilePartsWrite(uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                                const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FilePartsWriteBody(*this, file, offset, size, data);
}

Result MainUnit::CommonHeaderRead(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  bool sized = false;
  const Result result = WithOpenFile(*this, open_mode::Read, file, [&](FileHandle handle) {
    uint16_t length = 0;
    ZT_TRY(FileFieldRead(*this, handle, 0, length));
    *size = length;
    sized = true;
    ZT_TRY(RoomCheck(length));
    return buffer ? FileReadLoop(*this, handle, 0, BytesAt(buffer, length)) : Success;
  });
  // A size query does not heed a failed close.
  return sized && !buffer ? Success : result;
}

Result MainUnit::CommonHeaderWrite(uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  FileUpdate update(*this, file);
  ZT_TRY(update.StampKeep());
  ZT_TRY(update.Open());
  ZT_TRY(update.Store(BytesAt(data, size)));
  return update.Commit();
}

Result MainUnit::FileCopy(uint32_t sourceDrive, const char* sourceName, uint32_t targetDrive, const char* targetName,
                          uint32_t type) {
  ZT_TRY(DriveCheck(targetDrive));
  FilePath source;
  FilePath target;
  ZT_TRY(FileOpenSequence(sourceDrive, sourceName, type, source));
  ZT_TRY(FileOpenSequence(targetDrive, targetName, type, target));
  return Completed(*this, FileCopyCommand(*this, target, source));
}

Result MainUnit::FileDelete(uint32_t drive, const char* name, uint32_t type) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return Completed(*this, FileDeleteSafe(file));
}

Result MainUnit::FileInformationChange1(uint32_t drive, const char* name, uint32_t type, uint16_t time, uint16_t date,
                                        uint8_t attribute, int32_t size) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FileEntryChange(*this, file, {date, time}, attribute, size);
}

Result MainUnit::FileInformationChange2(uint32_t drive, const char* name, uint32_t type, uint8_t attribute) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FileAttributeChange(*this, file, attribute);
}

Result MainUnit::FileInformationChange3(uint32_t drive, const char* name, uint32_t type, int32_t size) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FileSizeChange(*this, file, size);
}

Result MainUnit::FileInformationChange4(uint32_t drive, const char* name, uint32_t type, uint32_t year, uint32_t month,
                                        uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, type, file));
  return FileStampChange(*this, file, FileStampMake(year, month, day, hour, minute, second));
}

}  // namespace ztunit

// The T-series forms that differ from the main layer's in their names, which may be long and hold directories.
#include "protocol/families/files.h"

#include "protocol/main/file_edits.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {

Result FilePartsReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                       uint32_t* count, void* buffer) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return Completed(unit, FilePartsReadBody(unit, file, offset, size, *count, buffer));
}

Result FileCopyTn(MainUnit& unit, uint32_t sourceDrive, const char* sourceName, uint32_t targetDrive,
                  const char* targetName, uint32_t type) {
  ZT_TRY(DriveCheck(targetDrive));
  FilePath source;
  FilePath target;
  ZT_TRY(FileNameMakeTn(sourceDrive, sourceName, type, source));
  ZT_TRY(FileNameMakeTn(targetDrive, targetName, type, target));
  return Completed(unit, FileCopyCommand(unit, target, source));
}

Result FileDeleteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return Completed(unit, unit.FileDeleteSafe(file));
}

Result FileInformationChange1Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint16_t time,
                                uint16_t date, uint8_t attribute, int32_t size) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return FileEntryChange(unit, file, {date, time}, attribute, size);
}

Result FileInformationChange2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint8_t attribute) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return FileAttributeChange(unit, file, attribute);
}

Result FileInformationChange3Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return FileSizeChange(unit, file, size);
}

Result FileInformationChange4Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t year,
                                uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  FilePath file;
  ZT_TRY(FileNameMakeTn(drive, name, type, file));
  return FileStampChange(unit, file, FileStampMakeTn(year, month, day, hour, minute, second));
}

Result FileCloseSafeTn(MainUnit& unit, FileHandle handle, uint16_t mode) {
  const CancelPause pause(unit);
  return unit.Files.BackupFlag == 1 ? FileCloseCommand(unit, handle, mode) : FileCloseCommand2(unit, handle, mode);
}

Result FileDeleteSafeTn(MainUnit& unit, const FilePath& file) {
  const CancelPause pause(unit);
  return unit.Files.BackupFlag2 == 1 ? FileDeleteCommand(unit, file) : FileDeleteCommand2(unit, file);
}

// The record is the header block that makes FileWrite give the file a trailer.
Result RemotePasswordFileEntryAddTn(MainUnit& /*unit*/, ByteVector& records) {
  for (const uint8_t byte : {4, 7, 0, 0}) records.push_back(byte);
  return Success;
}

}  // namespace ztunit

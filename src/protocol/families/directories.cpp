#include "protocol/families/directories.h"

#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

using PairCommand = Result (*)(MainUnit& unit, const FilePath& target, const FilePath& source);

Result PathMake(uint32_t drive, const char* path, FilePath& directory) {
  return FileNameMakeTn(drive, path, FILE_TYPE_AS_NAMED, directory);
}

Result PairSend(MainUnit& unit, PairCommand send, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                const char* targetPath) {
  ZT_TRY(DriveCheck(targetDrive));
  FilePath source;
  FilePath target;
  ZT_TRY(PathMake(sourceDrive, sourcePath, source));
  ZT_TRY(PathMake(targetDrive, targetPath, target));
  return send(unit, target, source);
}

}  // namespace

Result DirectoryMakeTn(MainUnit& unit, uint32_t drive, const char* path) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  return DirectoryMakeCommand(unit, directory);
}

Result DirectoryDeleteTn(MainUnit& unit, uint32_t drive, const char* path) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  return DirectoryDeleteCommand(unit, directory);
}

Result DirectoryRemoveTn(MainUnit& unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                         const char* targetPath) {
  return PairSend(unit, DirectoryRemoveCommand, sourceDrive, sourcePath, targetDrive, targetPath);
}

Result DirectoryCopyTn(MainUnit& unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                       const char* targetPath) {
  return PairSend(unit, DirectoryCopyCommand, sourceDrive, sourcePath, targetDrive, targetPath);
}

Result DirectoryInformationChange1Tn(MainUnit& unit, uint32_t drive, const char* path, uint16_t time, uint16_t date,
                                     uint8_t attribute) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  ZT_TRY(DirectoryInformationChange2Command(unit, directory, attribute));
  return DirectoryInformationChange1Command(unit, directory, {date, time});
}

Result DirectoryInformationChange2Tn(MainUnit& unit, uint32_t drive, const char* path, uint8_t attribute) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  return DirectoryInformationChange2Command(unit, directory, attribute);
}

Result DirectoryInformationChange3Tn(MainUnit& unit, uint32_t drive, const char* path, uint32_t year, uint32_t month,
                                     uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  return DirectoryInformationChange1Command(unit, directory, FileStampMakeTn(year, month, day, hour, minute, second));
}

Result DirectoryDeleteVnZ(MainUnit& unit, uint32_t drive, const char* path) {
  FilePath directory;
  ZT_TRY(PathMake(drive, path, directory));
  return unit.Files.DirectoryDeleteFlag == 1 ? DirectoryDeleteCommandVnZ(unit, directory)
                                             : DirectoryDeleteCommand(unit, directory);
}

Result DirectoryDeleteCancelVnZ(MainUnit& unit) { return Request(unit, command::DirectoryDeleteCancel).Exchange(); }

Result DirectoryDeleteFlagSetVnZ(MainUnit& unit, uint32_t flag) {
  unit.Files.DirectoryDeleteFlag = flag;
  return Success;
}

}  // namespace ztunit

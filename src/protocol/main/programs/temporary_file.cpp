#include "protocol/main/programs/temporary_file.h"

#include "protocol/compat/drive_table.h"
#include "protocol/end_codes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

// Drive 1, or else drive 2 unless it is a ROM.
Result CardChoose(MainUnit& unit, uint32_t& drive, uint32_t& freeSize) {
  drive = 1;
  if (DriveInformationCommand(unit, drive, freeSize) == Success) return Success;
  drive = 2;
  if (DriveInformationCommand(unit, drive, freeSize) != Success) return UNIT_E_NO_DRIVE;
  DriveTable table;
  ZT_TRY(DriveTableRead(unit, table));
  return table.Medium(drive) == DriveTable::FlashRom ? UNIT_E_NO_DRIVE : Success;
}

Result TemporaryCopyOver(MainUnit& unit, const FilePath& program, uint32_t programSize, const FilePath& temporary,
                         uint32_t size) {
  if (temporary.Drive != 0 && programSize < size) ZT_TRY(FileCommand182D(unit, program, size));
  return FileCommand182E(unit, program, temporary);
}

}  // namespace

Result TemporaryNameMake(const char* name, bool withSignals, FilePath& temporary) {
  if (name == nullptr) return UNIT_E_FILE_NAME;
  return FileOpenSequence(0, TraceFileNameMake(name, withSignals ? "###" : "$$$").c_str(), FILE_TYPE_AS_NAMED,
                          temporary);
}

Result TemporaryCreate(MainUnit& unit, const FilePath& temporary, uint32_t size) {
  Result created = FileCommand182F(unit, temporary, size);
  if (EndCodeMatch(created, EndCode::FileExists)) {
    ZT_TRY(unit.FileDeleteSafe(temporary));
    created = FileCommand182F(unit, temporary, size);
  }
  // A cancelled request has still been sent.
  return created == UNIT_E_CANCELLED ? TemporaryDeleteOnFailure(unit, temporary, created) : created;
}

Result TemporaryCreateIfRoom(MainUnit& unit, const FilePath& temporary, uint32_t size, Result noRoom) {
  uint32_t freeSize = 0;
  ZT_TRY(DriveInformationCommand(unit, temporary.Drive, freeSize));
  if (freeSize < size) return noRoom;
  const Result created = TemporaryCreate(unit, temporary, size);
  return EndCodeMatch(created, EndCode::DriveFull) ? noRoom : created;
}

Result TemporaryCreateAnywhere(MainUnit& unit, const FilePath& program, uint32_t size, FilePath& temporary,
                               std::optional<FileInformation>& former) {
  const Result created = TemporaryCreateIfRoom(unit, temporary, size, UNIT_E_NO_DRIVE);
  if (created != UNIT_E_NO_DRIVE) return created;

  FileInformation information;
  if (const Result failure = FileInformationSearch(unit, program, information)) {
    return EndCodeMatch(failure, EndCode::FileAbsent) ? UNIT_E_NO_DRIVE : failure;
  }
  former = information;
  uint32_t freeSize = 0;
  ZT_TRY(CardChoose(unit, temporary.Drive, freeSize));
  return freeSize < size ? UNIT_E_NO_DRIVE : TemporaryCreate(unit, temporary, size);
}

Result TemporaryDeleteOnFailure(MainUnit& unit, const FilePath& temporary, Result step) {
  if (step != Success) unit.FileDeleteSafe(temporary);
  return step;
}

Result TemporaryInstall(MainUnit& unit, const FilePath& program, const FilePath& temporary, uint32_t size) {
  FileInformation information;
  const Result found = FileInformationSearch(unit, program, information);
  if (EndCodeMatch(found, EndCode::FileAbsent)) {
    return TemporaryDeleteOnFailure(unit, temporary, FileCommand1823(unit, program, temporary));
  }
  ZT_TRY(TemporaryDeleteOnFailure(unit, temporary, found));
  const Result copied = TemporaryCopyOver(unit, program, information.Size, temporary, size);
  return FirstFailure(copied, unit.FileDeleteSafe(temporary));
}

}  // namespace ztunit

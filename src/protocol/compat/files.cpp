// The compatible layer's operations on single files.
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/device_commands.h"
#include "protocol/compat/file_access.h"
#include "protocol/file_parts.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t CommonHeaderSize = 64;

Result TypedAddressMake(uint32_t drive, const char* name, uint32_t type, LocatedFile& file) {
  std::string text;
  ZT_TRY(FileNameMake(name, type, text));
  return FileAddressMake(drive, text.c_str(), nullptr, file);
}

Result TypedLocate(CompatUnit& unit, uint32_t drive, const char* name, uint32_t type, LocatedFile& file) {
  ZT_TRY(TypedAddressMake(drive, name, type, file));
  return FileSearch(unit, file);
}

Result HeadRead(CompatUnit& unit, const LocatedFile& file, uint32_t size, void* buffer) {
  if (!buffer) return Success;
  ZT_TRY(unit.RoomCheck(size));
  return WithFileLock(unit, file, [&] { return FileDataReadLoop(unit, file, 0, BytesAt(buffer, size)); });
}

Result Overwrite(CompatUnit& unit, const LocatedFile& file, uint32_t offset, ByteView data) {
  return WithFileLock(unit, file, [&] {
    ZT_TRY(FileDataWriteLoop(unit, file, offset, data));
    return FileStampWrite(unit, file);
  });
}

Result InformationChange(CompatUnit& unit, uint32_t drive, const char* name, uint32_t type, const FileChange& change) {
  LocatedFile file;
  ZT_TRY(TypedLocate(unit, drive, name, type, file));
  return Completed(unit, WithFileLock(unit, file, [&] { return FileInformationWrite(unit, file, change); }));
}

}  // namespace

Result CompatUnit::FileRead(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  LocatedFile file;
  ZT_TRY(TypedLocate(*this, drive, name, type, file));
  *size = file.Size;
  return HeadRead(*this, file, file.Size, buffer);
}

Result CompatUnit::FileRead2(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  return CompatUnit::FileRead(drive, name, type, size, buffer);
}

Result CompatUnit::GetFileReadData(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  return CompatUnit::FileRead(drive, name, type, size, buffer);
}

Result CompatUnit::FileWrite(uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  std::string text;
  ZT_TRY(FileNameMake(name, type, text));
  return FileWriteExec(*this, drive, text.c_str(), size, size, data);
}

Result CompatUnit::FileCopy(uint32_t sourceDrive, const char* sourceName, uint32_t targetDrive, const char* targetName,
                            uint32_t type) {
  LocatedFile source;
  LocatedFile target;
  ZT_TRY(TypedAddressMake(sourceDrive, sourceName, type, source));
  ZT_TRY(TypedAddressMake(targetDrive, targetName, type, target));
  ZT_TRY(FileSearch(*this, source));
  return FileCopyExec(*this, source, target);
}

Result CompatUnit::FileDelete(uint32_t drive, const char* name, uint32_t type) {
  LocatedFile file;
  ZT_TRY(TypedLocate(*this, drive, name, type, file));
  return Completed(*this, FileDeleteSend(*this, file));
}

Result CompatUnit::FilePartsRead(uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                                 uint32_t* count, void* buffer) {
  LocatedFile file;
  ZT_TRY(TypedAddressMake(drive, name, type, file));
  if (buffer && size < 1) return UNIT_E_SIZE;
  if (offset < 0) return UNIT_E_ADDRESS;
  ZT_TRY(FileSearch(*this, file));
  return FilePartDeliver(file.Size, offset, size, *count, buffer, [&](ByteSpan data) {
    return WithFileLock(*this, file, [&] {
      ZT_TRY(FileDataReadLoop(*this, file, offset, data));
      *count = size;
      return Success;
    });
  });
}

Result CompatUnit::FilePartsWrite(uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                                  const void* data) {
  LocatedFile file;
  ZT_TRY(TypedAddressMake(drive, name, type, file));
  if (offset < 0) return UNIT_E_ADDRESS;
  if (size < 1) return UNIT_E_SIZE;
  ZT_TRY(FileSearch(*this, file));
  ZT_TRY(FilePartCheck(file.Size, offset, size));
  return Overwrite(*this, file, offset, BytesAt(data, size));
}

Result CompatUnit::CommonHeaderRead(uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer) {
  LocatedFile file;
  ZT_TRY(TypedLocate(*this, drive, name, type, file));
  *size = CommonHeaderSize;
  return HeadRead(*this, file, CommonHeaderSize, buffer);
}

Result CompatUnit::CommonHeaderWrite(uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data) {
  LocatedFile file;
  ZT_TRY(TypedAddressMake(drive, name, type, file));
  if (size < 1) return UNIT_E_SIZE;
  ZT_TRY(FileSearch(*this, file));
  if (!InRange(size, 1, CommonHeaderSize)) return UNIT_E_SIZE;
  return Overwrite(*this, file, 0, BytesAt(data, size));
}

Result CompatUnit::FileInformationChange1(uint32_t drive, const char* name, uint32_t type, uint16_t time, uint16_t date,
                                          uint8_t attribute, int32_t size) {
  constexpr uint16_t All = FileChange::SelectStamp | FileChange::SelectAttribute | FileChange::SelectSize;
  return InformationChange(*this, drive, name, type, {All, {date, time}, attribute, static_cast<uint32_t>(size)});
}

Result CompatUnit::FileInformationChange2(uint32_t drive, const char* name, uint32_t type, uint8_t attribute) {
  return InformationChange(*this, drive, name, type,
                           {.Selection = FileChange::SelectAttribute, .Attribute = attribute});
}

Result CompatUnit::FileInformationChange3(uint32_t drive, const char* name, uint32_t type, int32_t size) {
  return InformationChange(*this, drive, name, type,
                           {.Selection = FileChange::SelectSize, .Size = static_cast<uint32_t>(size)});
}

Result CompatUnit::FileInformationChange4(uint32_t drive, const char* name, uint32_t type, uint32_t year,
                                          uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                                          uint32_t second) {
  const FileStamp stamp = FileStampMake(year, month, day, hour, minute, second);
  return InformationChange(*this, drive, name, type, {.Selection = FileChange::SelectStamp, .Stamp = stamp});
}

// These four take whichever form of FileRead and FileWrite the route has.

Result CompatUnit::DeviceCommentRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VCD, size, buffer);
}

Result CompatUnit::DeviceCommentWrite(uint32_t drive, const char* name, int32_t size, const void* data) {
  return FileWrite(drive, name, FILE_TYPE_VCD, size, data);
}

Result CompatUnit::DeviceInitialRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VDI, size, buffer);
}

Result CompatUnit::DeviceInitialWrite(uint32_t drive, const char* name, int32_t size, const void* data) {
  return FileWrite(drive, name, FILE_TYPE_VDI, size, data);
}

Result CompatUnit::DeviceAllClear(uint32_t drive, const char* name, uint32_t mode) {
  if (mode < DeviceFileClearMode) return Completed(*this, DeviceAllClearSend(*this, mode));
  if (mode > DeviceFileClearMode) return UNIT_E_DEVICE_KIND;

  if (drive == 0) return UNIT_E_DRIVE;
  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, name, "VDR", file));
  return WithFileLock(*this, file, [&] {
    return Transfer(*this, file.Size, Limits.ByteCountMax,
                    [&](Piece piece) { return DeviceClearSend(file, piece.Offset, piece.Count); });
  });
}

}  // namespace ztunit

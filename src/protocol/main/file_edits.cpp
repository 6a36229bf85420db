#include "protocol/main/file_edits.h"

#include "protocol/file_parts.h"
#include "protocol/main/file_update.h"
#include "protocol/main/main_unit.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The controller changes the entry of an open file only.
template <class Change>
Result WhileOpen(MainUnit& unit, uint16_t mode, const FilePath& file, Change change) {
  return Completed(unit, WithOpenFile(unit, mode, file, [&](FileHandle) { return change(); }));
}

}  // namespace

Result FilePartsReadBody(MainUnit& unit, const FilePath& file, int32_t offset, int32_t size, uint32_t& count,
                         void* buffer) {
  if (offset < 0) return UNIT_E_ADDRESS;
  if (buffer && size < 1) return UNIT_E_SIZE;
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  return FilePartDeliver(information.Size, offset, size, count, buffer, [&](ByteSpan data) {
    return WithOpenFile(unit, open_mode::Read, file, [&](FileHandle handle) {
      count = size;
      return FileReadLoop(unit, handle, offset, data);
    });
  });
}

Result FilePartsWriteBody(MainUnit& unit, const FilePath& file, int32_t offset, int32_t size, const void* data) {
  if (size < 1) return UNIT_E_SIZE;
  if (offset < 0) return UNIT_E_ADDRESS;
  FileUpdate update(unit, file);
  ZT_TRY(update.Open());
  FileInformation former;
  ZT_TRY(update.Check(FileInformationSearch(unit, file, former)));
  update.Keep(former);
  ZT_TRY(update.Check(FilePartCheck(former.Size, offset, size)));
  ZT_TRY(update.Check(FileWriteLoop(unit, update.Handle(), offset, BytesAt(data, size))));
  return update.Commit();
}

Result FileEntryChange(MainUnit& unit, const FilePath& file, FileStamp stamp, uint8_t attribute, int32_t size) {
  if (size < 0) return UNIT_E_SIZE;
  return WhileOpen(unit, open_mode::Write, file, [&] {
    ZT_TRY(FileDateTimeChangeCommand(unit, file, stamp));
    ZT_TRY(FileAttributeChangeCommand(unit, file, attribute));
    return FileCommand182C(unit, file, size);
  });
}

Result FileAttributeChange(MainUnit& unit, const FilePath& file, uint8_t attribute) {
  // Opened for reading, or a read-only file could never be made writable again.
  return WhileOpen(unit, open_mode::Read, file, [&] { return FileAttributeChangeCommand(unit, file, attribute); });
}

Result FileSizeChange(MainUnit& unit, const FilePath& file, int32_t size) {
  if (size < 0) return UNIT_E_SIZE;
  return WhileOpen(unit, open_mode::Write, file, [&] { return FileCommand182C(unit, file, size); });
}

Result FileStampChange(MainUnit& unit, const FilePath& file, FileStamp stamp) {
  return WhileOpen(unit, open_mode::Write, file, [&] { return FileDateTimeChangeCommand(unit, file, stamp); });
}

}  // namespace ztunit

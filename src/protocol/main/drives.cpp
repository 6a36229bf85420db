// The main layer's operations on whole drives.
#include "protocol/main/drives.h"

#include "protocol/compat/drive_table.h"
#include "protocol/compat/file_commands.h"
#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/file_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/transfer.h"
#include "protocol/writer.h"

namespace ztunit {
namespace {

Result RawAccessCheck(uint32_t drive, int32_t offset, int32_t size) {
  if (drive != CardDrive && drive != RomDrive) return UNIT_E_DRIVE;
  if (offset < 0 || offset % 2 != 0) return UNIT_E_ADDRESS;
  return size >= 1 ? Success : UNIT_E_SIZE;
}

// Whether the card is too large for the drive table to describe.
bool HasLargeCard(const DriveTable& table) {
  return table.SlotPresent(CardDrive) && table.Medium(CardDrive) == DriveTable::LargeCard && table.Words[12] == 0;
}

Result LargeCardRead(MainUnit& unit, DriveLargeInformation& information) {
  std::array<uint16_t, 35> table{};
  ZT_TRY(WorkDeviceDataRead(unit, work_table::LargeDrives, 0, RecordBytes(table)));
  DriveCapacity capacity{};
  ZT_TRY(DriveCapacityInformationGetCommand(unit, CardDrive, capacity));

  const ByteView entry = RecordBytes(table).subspan(10 + 12 * CardDrive);
  information = {uint64_t{LoadU32(entry, 0)} * LoadU32(entry, 8), uint64_t{capacity.UnitSize} * capacity.FreeUnits};
  return Success;
}

void EntryStore(ByteView record, FileEntry& entry) {
  const FileInformation information = FileInformationOf(record);
  Writer writer(RecordBytes(entry));
  writer.U16(0).Bytes(record.first(sizeof(PaddedName)));
  writer.U16(information.Stamp.Time).U16(information.Stamp.Date).U32(information.Size);
  writer.Bytes(record.subspan(DirectoryEntrySize));
}

// Records carry no file number, so the list goes on behind the number that a search gives for the last of them.
Result NextNumberFind(MainUnit& unit, uint32_t drive, ByteView lastRecord, uint16_t& next) {
  FilePath file;
  ZT_TRY(PaddedFilePathMake(drive, lastRecord, file));
  ZT_TRY(FileSearchCommand(unit, file, next));
  ++next;
  return Success;
}

// `total` follows the controller's newest answer.
Result EntriesRead(MainUnit& unit, uint32_t drive, uint32_t room, uint16_t& total, uint32_t& delivered,
                   FileEntry* entries) {
  ByteVector records;
  uint16_t next = 0;
  for (uint32_t limit = std::min<uint32_t>(room, total); delivered < limit;) {
    records.resize(std::min(unit.Limits.FileInfoCountMax, limit - delivered) * FileListRecordSize);
    ZT_TRY(FileCommand1818(unit, drive, next, records, total));
    for (Reader listed(records); listed.Remaining() > 0;) {
      EntryStore(listed.Bytes(FileListRecordSize), entries[delivered++]);
    }
    limit = std::min<uint32_t>(limit, total);
    if (delivered >= limit) break;

    ZT_TRY(NextNumberFind(unit, drive, ByteView(records).last(FileListRecordSize), next));
    if (unit.Status.ProgressTotal == 0) unit.Status.Report(delivered, total);
  }
  return Success;
}

}  // namespace

Result DriveDataWriteLoop(MainUnit& unit, uint32_t drive, uint32_t offset, ByteView data) {
  return TransferAsTaken(unit, data.size(), unit.Limits.ByteCountMax, [&](Piece piece, uint16_t& taken) {
    return DriveDataWriteCommand(unit, drive, offset + piece.Offset, piece.Of(data), taken);
  });
}

Result FormatLimitRead(MainUnit& unit, int32_t& limit) {
  constexpr uint16_t LimitStated = 0x8000;
  uint16_t word = 0;
  ZT_TRY(WorkDeviceDataRead(unit, work_table::Drives, 2, RecordBytes(word)));
  limit = word & LimitStated ? (word >> 8 & 0x7F) - 1 : 15;
  return Success;
}

Result FormatWithin(MainUnit& unit, int32_t limit, uint32_t drive, int32_t count, uint32_t kind) {
  if (!InRange(count, 0, limit) || (kind != 0 && kind != 2 && kind != 4)) return UNIT_E_SIZE;
  const Result result = DriveFormatCommand(unit, drive, count, kind);
  return EndCodeMatch(result, EndCode::RequestDataInvalid) ? UNIT_E_CPU_FUNCTION : Completed(unit, result);
}

Result MainUnit::BinaryRead(uint32_t drive, int32_t offset, int32_t size, void* buffer) {
  ZT_TRY(RawAccessCheck(drive, offset, size));
  return Transfer(*this, size, Limits.ByteCountMax, [&](Piece piece) {
    return DriveDataReadCommand(*this, drive, offset + piece.Offset, piece.Of(BytesAt(buffer, size)));
  });
}

Result MainUnit::BinaryWrite(uint32_t drive, int32_t offset, int32_t size, const void* data) {
  ZT_TRY(RawAccessCheck(drive, offset, size));
  DriveTable table;
  ZT_TRY(DriveTableRead(*this, table));
  const bool bracketed = table.Medium(drive) == DriveTable::FlashRom;
  if (bracketed) ZT_TRY(DriveAccessCommand(*this, DriveAccess::Begin, drive));
  // The bracket stays open behind an incomplete image.
  ZT_TRY(DriveDataWriteLoop(*this, drive, offset, BytesAt(data, size)));
  return bracketed ? DriveAccessCommand(*this, DriveAccess::End, drive) : Success;
}

Result MainUnit::DriveArrange(uint32_t drive) {
  ZT_TRY(DriveCheck(drive));
  return Completed(*this, DriveArrangeCommand(*this, drive));
}

Result MainUnit::DriveErase(uint32_t drive) {
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(DriveAccessCommand(*this, DriveAccess::Begin, drive));
  ZT_TRY(DriveKeywordSend(*this, drive));
  return Completed(*this, DriveAccessCommand(*this, DriveAccess::End, drive));
}

Result MainUnit::DriveInformationRead(uint32_t drive, DriveInformation* information) {
  ZT_TRY(DriveCheck(drive));
  DriveTable table;
  ZT_TRY(DriveTableRead(*this, table));
  if (!table.Usable(drive)) return UNIT_E_DRIVE;
  uint32_t freeSize = 0;
  ZT_TRY(DriveInformationCommand(*this, drive, freeSize));
  *information = {sizeof(DriveInformation), table.UnitCount(drive) * table.UnitSize(drive), freeSize, 0};
  return Completed(*this, Success);
}

Result MainUnit::DriveInformationLargeSizeRead(uint32_t drive, DriveLargeInformation* information) {
  if (!information) return UNIT_E_NULL_ARGUMENT;
  if (drive == CardDrive) {
    DriveTable table;
    ZT_TRY(DriveTableRead(*this, table));
    if (HasLargeCard(table)) return Completed(*this, LargeCardRead(*this, *information));
  }
  DriveInformation small{};
  ZT_TRY(DriveInformationRead(drive, &small));
  *information = {small.TotalSize, small.FreeSize};
  return Success;
}

Result MainUnit::FileFormat(uint32_t drive, int32_t count) {
  ZT_TRY(DriveCheck(drive));
  int32_t limit = 0;
  ZT_TRY(FormatLimitRead(*this, limit));
  if (!InRange(count, 0, limit)) return UNIT_E_SIZE;
  return Completed(*this, DriveFormatCommand2(*this, drive, count));
}

Result MainUnit::FileFormat2(uint32_t drive, int32_t count, uint32_t kind) {
  ZT_TRY(DriveCheck(drive));
  int32_t limit = 0;
  ZT_TRY(FormatLimitRead(*this, limit));
  return FormatWithin(*this, limit, drive, count, kind);
}

Result MainUnit::FileList(uint32_t drive, int32_t* count, FileEntry* entries) {
  ZT_TRY(DriveCheck(drive));
  const int32_t room = *count;
  uint16_t total = 0;
  ZT_TRY(FileCommand1818(*this, drive, 0, {}, total));
  *count = total;
  if (!entries) return Completed(*this, Success);
  if (room < 0) return UNIT_E_SIZE;

  uint32_t delivered = 0;
  const Result result = EntriesRead(*this, drive, room, total, delivered, entries);
  *count = result == Success ? delivered : total;
  return Completed(*this, result);
}

}  // namespace ztunit

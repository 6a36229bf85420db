// The compatible layer's operations on whole drives.
#include "protocol/compat/drive_table.h"
#include "protocol/compat/file_commands.h"
#include "protocol/compat/work_devices.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr int32_t FormatCountMax = 15;
constexpr uint32_t UsageBitsPerRequest = 256;
constexpr uint32_t LastFileNumber = 256;

Result DriveFormatSend(CompatUnit& unit, uint32_t drive, uint32_t count) {
  Request request(unit, command::DriveFormat);
  request.Drive(drive).U16(count);
  return request.Exchange();
}

Result DriveInformationReadSend(CompatUnit& unit, uint32_t drive, uint32_t firstBit, ByteSpan bits) {
  Request request(unit, command::DriveInformationRead);
  request.Drive(drive).U16(firstBit).U16(bits.size() * 8);
  ZT_TRY(request.Exchange());
  return request.CompatReply().CopyTo(bits);
}

// One bit per unit of the drive, set when it is in use. The controller answers whole words.
Result UsageRead(CompatUnit& unit, uint32_t drive, uint32_t unitCount, ByteVector& usage) {
  usage.assign(DivideUp(unitCount, 16) * 2, 0);
  return ForEachPiece(usage.size(), UsageBitsPerRequest / 8, [&](Piece piece) {
    return DriveInformationReadSend(unit, drive, piece.Offset * 8, piece.Of(ByteSpan(usage)));
  });
}

struct ListForm {
  Command Code;
  uint32_t EntrySize;
};
constexpr ListForm ShortEntries{command::FileList, 24};
constexpr ListForm LongEntries{command::FileListEx, 56};

// One reply of a file list. Its entries, each beginning with the file's number, last until the next request.
struct ListPage {
  uint16_t Total = 0;
  uint16_t Count = 0;
  ByteView Entries;
  uint32_t Next = 1;

  bool Continues(uint32_t wanted) const { return Count == wanted && Next <= LastFileNumber; }
};

// Asks for the entries that follow the page's own.
Result FileListSend(CompatUnit& unit, const ListForm& form, uint32_t drive, uint32_t wanted, ListPage& page) {
  Request request(unit, form.Code);
  request.Drive(drive).U16(page.Next).U16(wanted);
  ZT_TRY(request.Exchange());

  Reader reply = request.CompatReply();
  ZT_TRY(reply.Read(page.Total, page.Count));
  if (page.Count > wanted) return UNIT_E_REPLY_INVALID;
  page.Entries = reply.Bytes(uint64_t{page.Count} * form.EntrySize);
  ZT_TRY(reply.Check());
  if (page.Count > 0) page.Next = LoadU16(page.Entries.last(form.EntrySize), 0) + 1;
  return Success;
}

Result FilesCount(CompatUnit& unit, uint32_t drive, uint16_t total, int32_t& count) {
  ListPage page{.Total = total, .Entries = {}};
  for (count = 0; count < page.Total;) {
    const uint32_t wanted = std::min<uint32_t>(unit.Limits.FileListCountMax, page.Total - count);
    ZT_TRY(FileListSend(unit, ShortEntries, drive, wanted, page));
    count += page.Count;
    if (!page.Continues(wanted)) break;
  }
  return Success;
}

// The host's entry is the controller's without the word in front of the size.
void EntryStore(ByteView listed, FileEntry& entry) {
  constexpr size_t Dropped = offsetof(FileEntry, Size);
  Writer(RecordBytes(entry)).Bytes(listed.first(Dropped)).Bytes(listed.subspan(Dropped + 2));
}

Result EntriesRead(CompatUnit& unit, uint32_t drive, int32_t limit, int32_t& count, FileEntry* entries) {
  unit.Status.Expect(DivideUp(limit, unit.Limits.FileInfoCountMax));
  ListPage page;
  for (count = 0; count < limit; limit = std::min<int32_t>(limit, page.Total)) {
    const uint32_t wanted = std::min<uint32_t>(unit.Limits.FileInfoCountMax, limit - count);
    ZT_TRY(FileListSend(unit, LongEntries, drive, wanted, page));
    for (Reader listed(page.Entries); listed.Remaining() > 0;) {
      EntryStore(listed.Bytes(LongEntries.EntrySize), entries[count++]);
    }
    unit.Status.Step();
    if (!page.Continues(wanted)) break;
  }
  return Success;
}

}  // namespace

Result DriveTableRead(CompatUnit& unit, DriveTable& table) {
  return WorkDeviceDataRead(unit, work_table::Drives, 0, RecordBytes(table.Words));
}

Result CompatUnit::DriveArrange(uint32_t drive) {
  ZT_TRY(DriveCheck(drive));
  return DriveArrangeSend(*this, drive);
}

Result CompatUnit::CpuInitial() { return Completed(*this, DriveFormatSend(*this, 0, FormatCountMax)); }

Result CompatUnit::FileFormat(uint32_t drive, int32_t count) {
  ZT_TRY(DriveCheck(drive));
  if (!InRange(count, 0, FormatCountMax)) return UNIT_E_SIZE;
  return Completed(*this, DriveFormatSend(*this, drive, count));
}

Result CompatUnit::DriveInformationRead(uint32_t drive, DriveInformation* information) {
  DriveTable table;
  ZT_TRY(DriveTableRead(*this, table));
  if (!table.Usable(drive)) return UNIT_E_DRIVE;
  const uint32_t unitCount = table.UnitCount(drive);
  ByteVector usage;
  ZT_TRY(UsageRead(*this, drive, unitCount, usage));

  uint32_t free = 0;
  uint32_t longestRun = 0;
  for (uint32_t index = 0, run = 0; index < unitCount; ++index) {
    const bool used = usage[index / 8] >> index % 8 & 1;
    run = used ? 0 : run + 1;
    free += !used;
    longestRun = std::max(longestRun, run);
  }
  const uint32_t unitSize = table.UnitSize(drive);
  *information = {sizeof(DriveInformation), unitCount * unitSize, free * unitSize, longestRun * unitSize};
  return Completed(*this, Success);
}

Result CompatUnit::FileList(uint32_t drive, int32_t* count, FileEntry* entries) {
  ZT_TRY(DriveCheck(drive));
  ListPage first;
  ZT_TRY(FileListSend(*this, ShortEntries, drive, 1, first));
  if (!entries) return FilesCount(*this, drive, first.Total, *count);
  return Completed(*this, EntriesRead(*this, drive, std::clamp<int32_t>(*count, 0, first.Total), *count, entries));
}

}  // namespace ztunit

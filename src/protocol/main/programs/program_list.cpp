#include <algorithm>

#include "protocol/file_names.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr uint32_t NameSize = 11;
constexpr uint32_t RecordSize = NameSize + sizeof ProgramInformationEntry::Details;
constexpr uint32_t ProgramCountMax = 512;
constexpr uint16_t NoMoreRecords = 0xFFFF;

// Appends the records from the number `next` on, and moves that number behind them.
Result Command0210(MainUnit& unit, uint32_t drive, uint16_t& next, ByteVector& records) {
  const uint16_t first = next;
  Request request(unit, command::ProgramInformationRead);
  request.U16(drive).U16(first).U16(unit.Limits.ProgramInfoCountMax);
  ZT_TRY(request.Exchange());

  Reader reply = request.Reply();
  const uint16_t count = reply.U16();
  next = reply.U16();
  Append(records, reply.Bytes(uint64_t{count} * RecordSize));
  return next > first ? reply.Check() : UNIT_E_REPLY_INVALID;
}

ProgramInformationEntry EntryOf(ByteView record) {
  ProgramInformationEntry entry{};
  PaddedFileNameFormat(record).copy(entry.Name, sizeof entry.Name - 1);
  std::copy(record.begin() + NameSize, record.end(), entry.Details);
  return entry;
}

}  // namespace

Result MainUnit::ProgramInformationRead(uint32_t drive, uint32_t* count, ProgramInformationEntry* entries) {
  ZT_TRY(DriveCheck(drive));
  ByteVector records;
  for (uint16_t next = 1; next != NoMoreRecords;) {
    ZT_TRY(Command0210(*this, drive, next, records));
    if (records.size() > ProgramCountMax * RecordSize) return UNIT_E_SIZE;
  }

  const uint32_t total = records.size() / RecordSize;
  *count = entries != nullptr ? std::min(*count & 0xFFFF, total) : total;
  Reader reader(records);
  for (uint32_t index = 0; entries != nullptr && index < *count; ++index) {
    entries[index] = EntryOf(reader.Bytes(RecordSize));
  }
  Status.Complete();
  return Success;
}

}  // namespace ztunit

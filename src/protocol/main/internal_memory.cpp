// Scattered pieces of a module's memory.
#include "protocol/main/link/finishers.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

using Entries = std::span<const InternalMemoryEntry>;

constexpr uint32_t EntryHeadSize = 6;  // its address and size
constexpr size_t RequestEntryMax = 255;

constexpr uint32_t WriteInGroups = 0;
constexpr uint32_t WriteOnly = 1;

Result EntriesCheck(const MainUnit& unit, uint32_t ioNumber, uint32_t mode, Entries entries) {
  if (ioNumber > UINT16_MAX) return UNIT_E_MODULE_NUMBER;
  if (entries.empty()) return UNIT_E_SIZE;
  if (mode > WriteOnly) return UNIT_E_INTERNAL_WRITE_MODE;
  for (const InternalMemoryEntry& entry : entries) {
    if (EntryHeadSize + entry.Size > unit.Limits.ByteCountMax) return UNIT_E_SIZE;
  }
  return Success;
}

Result InternalMemoryCommand0630(MainUnit& unit, Entries entries) {
  Request request(unit, command::InternalMemoryRead);
  request.U8(0).U8(entries.size());
  size_t size = 0;
  for (const InternalMemoryEntry& entry : entries) {
    request.U32(entry.Address).U16(entry.Size);
    size += EntryHeadSize + entry.Size;
  }
  ZT_TRY(request.Exchange());

  Reader reply = request.Reply().Skip(2);
  if (reply.Remaining() < size) return UNIT_E_REPLY_INVALID;
  for (const InternalMemoryEntry& entry : entries) reply.Skip(EntryHeadSize).CopyTo(BytesAt(entry.Data, entry.Size));
  return reply.Check();
}

Result InternalMemoryCommand1630(MainUnit& unit, Entries entries) {
  Request request(unit, command::InternalMemoryWrite);
  request.U8(0).U8(entries.size());
  for (const InternalMemoryEntry& entry : entries)
    request.U32(entry.Address).U16(entry.Size).Bytes(BytesAt(entry.Data, entry.Size));
  return request.Exchange();
}

// Fills each request with as many entries as fit. EntriesCheck has seen to it that one always does.
Result EntriesSend(MainUnit& unit, Entries entries, Result (*send)(MainUnit&, Entries)) {
  while (!entries.empty()) {
    size_t count = 1;
    for (uint32_t size = EntryHeadSize + entries[0].Size; count < std::min(entries.size(), RequestEntryMax); ++count) {
      size += EntryHeadSize + entries[count].Size;
      if (size > unit.Limits.ByteCountMax) break;
    }
    ZT_TRY(send(unit, entries.first(count)));
    unit.Status.Step(count);
    entries = entries.subspan(count);
  }
  return Success;
}

int64_t SpanOf(const InternalMemoryEntry& first, const InternalMemoryEntry& last) {
  return int64_t{last.Address} + last.Size - first.Address;
}

// The leading entries that lie within 65,535 bytes from the first one's address.
Entries LeadingGroup(Entries entries) {
  size_t count = 1;
  while (count < entries.size() && InRange(SpanOf(entries[0], entries[count]), entries[count].Size, UINT16_MAX))
    ++count;
  return entries.first(count);
}

Result GroupWrite(MainUnit& unit, Entries group) {
  Request open(unit, command::InternalMemoryGroupOpen);
  open.Zeros(4).U32(group.front().Address).U16(static_cast<uint32_t>(SpanOf(group.front(), group.back())));
  ZT_TRY(open.Exchange());
  ZT_TRY(EntriesSend(unit, group, InternalMemoryCommand1630));
  Request close(unit, command::InternalMemoryGroupClose);
  close.Resize(field::Extension);
  return close.Exchange();
}

}  // namespace

Result MainUnit::InternalMemoryRandomRead(uint32_t ioNumber, uint32_t count, const InternalMemoryEntry* entries) {
  ZT_TRY(EntriesCheck(*this, ioNumber, WriteOnly, {entries, count}));
  const TargetIoScope module(*this, ioNumber);
  Status.Expect(count);
  return EntriesSend(*this, {entries, count}, InternalMemoryCommand0630);
}

Result MainUnit::InternalMemoryRandomWrite(uint32_t ioNumber, uint32_t mode, uint32_t count,
                                           const InternalMemoryEntry* entries) {
  Entries left(entries, count);
  ZT_TRY(EntriesCheck(*this, ioNumber, mode, left));
  const TargetIoScope module(*this, ioNumber);
  Status.Expect(count);
  if (mode != WriteInGroups) return EntriesSend(*this, left, InternalMemoryCommand1630);
  while (!left.empty()) {
    const Entries group = LeadingGroup(left);
    ZT_TRY(GroupWrite(*this, group));
    left = left.subspan(group.size());
  }
  return Success;
}

}  // namespace ztunit

#include "protocol/main/control/operation_history.h"

#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

// What a reply says in front of its records.
#pragma pack(push, 1)
struct HistoryHead {
  uint64_t First;
  uint64_t Last;
  uint16_t ByteCount;  // of the whole records at the end of the area
  uint16_t AreaSize;
};
#pragma pack(pop)

// A record ends with its length in words, so the area can only be taken apart from its end. The records end exactly at
// the byte count: the next request's records follow theirs.
Result RecordsCopy(ByteView area, uint32_t byteCount, ByteSpan room) {
  if (byteCount > room.size()) return UNIT_E_REPLY_INVALID;
  Writer records(room.first(byteCount));
  while (records.Length() < byteCount) {
    if (area.size() < 2) return UNIT_E_REPLY_INVALID;
    const size_t size = 2 * LoadU16(area, area.size() - 2);
    if (size == 0) return UNIT_E_HISTORY_RECORD;
    if (size > area.size() || size > records.Room()) return UNIT_E_REPLY_INVALID;
    records.Bytes(area.last(size));
    area = area.first(area.size() - size);
  }
  return Success;
}

// UNIT_E_HISTORY_SERIAL, for an area of another size than was asked for, still delivers.
Result OperationHistoryDataReadCommand(MainUnit& unit, uint64_t position, uint32_t size, ByteSpan room,
                                       HistoryHead& head) {
  Request request(unit, command::OperationHistoryDataRead);
  request.Put(position).U16(size);
  ZT_TRY(request.Exchange());
  Reader reply = request.Reply();
  head = reply.Get<HistoryHead>();
  const ByteView area = reply.Bytes(head.AreaSize);
  ZT_TRY(reply.Check());
  ZT_TRY(RecordsCopy(area, head.ByteCount, room));
  return head.AreaSize == size ? Success : UNIT_E_HISTORY_SERIAL;
}

Result HistoryWalk(MainUnit& unit, uint64_t start, uint64_t end, ByteSpan buffer, uint64_t& first, uint64_t& last,
                   uint32_t& total) {
  if (unit.Limits.ByteCountMax <= sizeof(HistoryHead)) return UNIT_E_SIZE;
  const uint32_t limit = unit.Limits.ByteCountMax - sizeof(HistoryHead);

  for (uint32_t wanted = buffer.size(); total < wanted;) {
    HistoryHead head{};
    const uint32_t size = std::min(limit, wanted - total);
    const Result result = OperationHistoryDataReadCommand(unit, start - total, size, buffer.subspan(total, size), head);
    // What was read stays in the buffer and in the total, but a failure is not the end of the history.
    if (result != Success && result != UNIT_E_HISTORY_SERIAL) return result;
    first = head.First;
    last = head.Last;
    if (total == 0 && head.ByteCount == 0) return UNIT_E_HISTORY_EMPTY;
    total += head.ByteCount;

    // The controller goes on writing, over its oldest records.
    if (last > end) {
      wanted -= std::min<uint64_t>(last - end, wanted);
      end = last;
    }
    if (wanted == 0 || head.ByteCount == 0) {
      unit.Status.Complete();
      break;
    }
    unit.Status.Report(total, wanted);
    if (first < start || result != Success) break;
  }
  return Success;
}

}  // namespace

Result OperationHistoryAddressReadCommand(MainUnit& unit, uint64_t* newest, uint64_t* oldest) {
  Request request(unit, command::OperationHistoryAddressRead);
  ZT_TRY(request.Exchange());
  ZT_TRY(request.Reply().Skip(2).Read(*newest, *oldest));
  return *newest < *oldest ? UNIT_E_HISTORY_RANGE : Success;
}

Result OperationHistoryAddressClearCommand(MainUnit& unit) {
  return Request(unit, command::OperationHistoryAddressClear).Exchange();
}

Result OperationHistoryDataReadBody(MainUnit& unit, uint32_t startLow, uint32_t startHigh, uint32_t endLow,
                                    uint32_t endHigh, int32_t size, void* buffer, uint64_t* first, uint64_t* last,
                                    uint32_t* total) {
  if (buffer == nullptr || first == nullptr || last == nullptr || total == nullptr) return UNIT_E_NULL_ARGUMENT;
  if (size % 2 != 0) return UNIT_E_HISTORY_RECORD;
  *total = 0;
  if (size <= 0) return Success;
  return HistoryWalk(unit, uint64_t{startHigh} << 32 | startLow, uint64_t{endHigh} << 32 | endLow,
                     BytesAt(buffer, size), *first, *last, *total);
}

}  // namespace ztunit

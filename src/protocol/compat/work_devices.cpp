#include "protocol/compat/work_devices.h"

#include "base/allocation.h"
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/device_commands.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The CPU module keeps the number of tables, and then two items for each: its location and its length.
struct TableItems {
  uint32_t Location = 0;
  uint32_t Words = 0;
};

Result TableFind(CompatUnit& unit, int32_t table, uint32_t itemCount, TableItems& items) {
  int32_t tables = 0;
  ZT_TRY(unit.CpuProxy.WorkDeviceTableRead(0, 1, &tables));
  if (table < 1) return UNIT_E_DEVICE_KIND;
  if (table > tables) return UNIT_E_CPU_FUNCTION;
  ZT_TRY(unit.CpuProxy.WorkDeviceTableRead(2 * static_cast<uint32_t>(table) - 1, itemCount, &items));
  return items.Location != 0 ? Success : UNIT_E_CPU_FUNCTION;
}

}  // namespace

Result WorkDeviceTableReadCall(CompatUnit& unit, int32_t table, int32_t start, int32_t count, uint32_t& remaining) {
  TableItems items;
  ZT_TRY(TableFind(unit, table, 2, items));
  if (!InRange(start, 0, int64_t{items.Words} - 1)) return UNIT_E_TABLE_RANGE;
  remaining = items.Words - start;
  return InRange(count, 1, remaining) ? Success : UNIT_E_SIZE;
}

Result WorkDeviceLocate(CompatUnit& unit, uint32_t table, uint32_t start, BatchDeviceDescriptor& first) {
  WorkDeviceLocation location{};
  uint32_t words = 0;
  ZT_TRY(unit.CpuProxy.WorkDeviceConvert(table, start, &location, &words));
  first = location.Descriptor;
  return Success;
}

Result WorkDeviceLengthGet(CompatUnit& unit, uint32_t table, uint32_t& words) {
  WorkDeviceLocation location{};
  return unit.CpuProxy.WorkDeviceConvert(table, 0, &location, &words);
}

Result WorkDeviceDataRead(CompatUnit& unit, uint32_t table, uint32_t start, ByteSpan data) {
  TableItems items;
  ZT_TRY(TableFind(unit, table, 1, items));
  BatchDeviceDescriptor first;
  ZT_TRY(WorkDeviceLocate(unit, table, start, first));
  return DeviceBatchRead(unit, first, data.size() / 2, data);
}

Result WorkDeviceDataReadLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteSpan data, uint32_t* size) {
  return Transfer(unit, data.size() / 2, unit.Limits.WordCountMax, [&](Piece piece) {
    ZT_TRY(WorkDeviceDataRead(unit, table, start + piece.Offset, piece.Of(data, 2)));
    if (size != nullptr) *size += 2 * piece.Count;
    return Success;
  });
}

Result RunWriteSend(CompatUnit& unit, uint32_t table, uint32_t start, ByteView data) {
  Request request(unit, command::WorkDeviceWrite);
  request.U16(table).U16(start).U16(data.size() / 2).Bytes(data);
  return request.Exchange();
}

Result RunWriteSendLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteView data, uint32_t limit) {
  return Transfer(unit, data.size() / 2, limit,
                  [&](Piece piece) { return RunWriteSend(unit, table, start + piece.Offset, piece.Of(data, 2)); });
}

Result WorkTableLoad(CompatUnit& unit, uint32_t table, uint32_t wordMax, ByteVector& data) {
  uint32_t words = 0;
  ZT_TRY(WorkDeviceLengthGet(unit, table, words));
  words = std::min(words, wordMax);
  // The length comes from the controller, whose commands address a table's words in 16 bits.
  if (words > UINT16_MAX) return UNIT_E_REPLY_INVALID;
  ZT_TRY(Allocate(data, uint64_t{2} * words));
  return ForEachPiece(words, unit.Limits.WordCountMax, [&](Piece piece) {
    return WorkDeviceDataRead(unit, table, piece.Offset, piece.Of(ByteSpan(data), 2));
  });
}

Result SfcDebugStatusGet(CompatUnit& unit, uint32_t start, ByteSpan data) {
  return ForEachPiece(data.size() / 2, unit.Limits.WordCountMax, [&](Piece piece) {
    return DeviceBatchRead(unit, ParameterAreaAt(start + piece.Offset), piece.Count, piece.Of(data, 2));
  });
}

Result CompatUnit::WorkDeviceRead(int32_t table, int32_t start, int32_t count, uint32_t* available, uint16_t* buffer) {
  const Result checked = WorkDeviceTableReadCall(*this, table, start, count, *available);
  if (buffer == nullptr) return checked == UNIT_E_SIZE ? Success : checked;
  ZT_TRY(checked);
  return WorkDeviceDataReadLoop(*this, table, start, WordsAt(buffer, count));
}

Result CompatUnit::WorkDeviceWrite(int32_t table, int32_t start, int32_t count, const uint16_t* data) {
  uint32_t available = 0;
  ZT_TRY(WorkDeviceTableReadCall(*this, table, start, count, available));
  return RunWriteSendLoop(*this, table, start, WordsAt(data, count), Limits.WordCountMax);
}

}  // namespace ztunit

#include "protocol/compat/random_access.h"

#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// A bad name anywhere in the list stops the operation before its first request.
Result NamesCheck(CompatUnit& unit, const ZtString* names, int32_t count) {
  if (count < 1) return UNIT_E_SIZE;
  for (const ZtString& name : std::span(names, count)) {
    DevicePoint point;
    ZT_TRY(DeviceConvertCall2(unit, &name, point));
  }
  return Success;
}

Result DeviceRandomWriteSend(CompatUnit& unit, const PointList& points, const void* values) {
  Request request(unit, command::DeviceRandomWrite);
  points.Counts().Put(request).Zeros(1).Items(points.Descriptors());
  PointValuesPut(request, points.Places(), values);
  return request.Exchange();
}

// Takes as many of the leading names as one write request holds.
Result WritePointsAdd(CompatUnit& unit, std::span<const ZtString> names, PointList& points) {
  for (const ZtString& name : names.first(std::min<size_t>(names.size(), unit.Limits.RandomPointMax))) {
    DevicePoint point;
    ZT_TRY(DeviceConvertCall2(unit, &name, point));
    PointCounts counts = points.Counts();
    ZT_TRY(counts.Add(point.Kind));
    if (counts.Total() * sizeof(DeviceDescriptor) + counts.ValueSize() > unit.Limits.ByteCountMax) break;
    ZT_TRY(points.Add(point));
  }
  return points.Counts().Total() != 0 ? Success : UNIT_E_SIZE;
}

Result BitDeviceWrite(CompatUnit& unit, const ZtString* name, uint16_t value) {
  // The kind is judged first; a conversion that fails before it knows the kind leaves this one.
  DevicePoint point{.Kind = DEVICE_KIND_BIT};
  const Result converted = DeviceConvertCall2(unit, name, point);
  if (point.Kind != DEVICE_KIND_BIT) return UNIT_E_DEVICE_KIND;
  ZT_TRY(converted);
  PointList points;
  ZT_TRY(points.Add(point));
  return Completed(unit, DeviceRandomWriteSend(unit, points, &value));
}

}  // namespace

Result PointsAdd(CompatUnit& unit, std::span<const ZtString> names, PointList& points) {
  for (const ZtString& name : names) {
    DevicePoint point;
    ZT_TRY(DeviceConvertCall2(unit, &name, point));
    ZT_TRY(points.Add(point));
  }
  return Success;
}

Result DeviceRandomReadSend(CompatUnit& unit, int32_t mode, const PointList& points, const PointReadout& readout) {
  Request request(unit, RandomReadCommand(mode));
  points.Counts().Put(request).Zeros(3).Items(points.Descriptors());
  ZT_TRY(request.Exchange());
  return PointValuesGet(request.LayerReply(), points.Places(), readout);
}

Result RandomReadBy(CompatUnit& unit, const ZtString* names, int32_t count, int32_t mode, const PointReadout& readout,
                    PointsRead read) {
  ZT_TRY(NamesCheck(unit, names, count));
  if (!InRange(mode, 0, 1)) return UNIT_E_RANDOM_MODE;
  PointList points;
  return Transfer(unit, count, unit.Limits.RandomPointMax, [&](Piece piece) {
    points.Restart();
    ZT_TRY(PointsAdd(unit, {names + piece.Offset, piece.Count}, points));
    return read(unit, mode, points, readout);
  });
}

Result PointTableMake(CompatUnit& unit, uint8_t padding, ByteVector& table) {
  constexpr uint32_t LongestTable = 0xFFFC;
  uint32_t size = 0;
  ZT_TRY(unit.CpuProxy.DevicePointTableSizeGet(size));
  if (size > LongestTable - 2) return UNIT_E_SIZE;
  table.assign(4 * DivideUp(2 + size, 4), padding);
  StoreU16(table, 0, table.size());
  return unit.CpuProxy.DevicePointTableGet(&table[2]);
}

Result CompatUnit::DeviceRandomRead(const ZtString* names, int32_t count, int32_t mode, uint32_t* status1,
                                    uint32_t* status2, void* values) {
  return RandomReadBy(*this, names, count, mode, {status1, status2, values}, DeviceRandomReadSend);
}

Result CompatUnit::DeviceRandomWrite(const ZtString* names, int32_t count, const void* values) {
  ZT_TRY(NamesCheck(*this, names, count));
  PointList points;
  for (std::span left(names, count); !left.empty(); points.Restart()) {
    ZT_TRY(WritePointsAdd(*this, left, points));
    ZT_TRY(DeviceRandomWriteSend(*this, points, values));
    left = left.subspan(points.Counts().Total());
    if (Status.ProgressTotal != 0) {
      Status.Step(points.Counts().Total());
    } else {
      Status.Report(count - left.size(), count);
    }
  }
  return Success;
}

Result CompatUnit::BitDeviceON(const ZtString* name) { return BitDeviceWrite(*this, name, 1); }

Result CompatUnit::BitDeviceOFF(const ZtString* name) { return BitDeviceWrite(*this, name, 0); }

}  // namespace ztunit

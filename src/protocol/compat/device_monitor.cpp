#include "protocol/compat/device_monitor.h"

#include "protocol/compat/file_access.h"

namespace ztunit {
namespace {

constexpr uint32_t MonitorPointMax = 480;

// The image is a file: a header that holds only its own length, then one section with a 16-bit length.
constexpr uint32_t HeaderSize = 64;
constexpr uint32_t SectionHeadSize = 8;
constexpr uint32_t LongestSection = 0xFFFF;
constexpr uint8_t Unused = 0xFF;

}  // namespace

Result MonitorImageMake(CompatUnit& unit, const PointList& points, ByteVector& image) {
  const PointCounts& counts = points.Counts();
  ByteVector sequence(LongestSection);
  uint32_t length = sequence.size();
  ZT_TRY(unit.CpuProxy.DeviceSequenceConvert(points.Descriptors().data(), counts.Words, counts.Bits, counts.Dwords,
                                             sequence.data(), &length));
  ByteVector table;
  ZT_TRY(PointTableMake(unit, Unused, table));
  const uint64_t sectionSize = uint64_t{length} + SectionHeadSize + table.size();
  if (sectionSize > LongestSection) return UNIT_E_SIZE;

  image.resize(HeaderSize + sectionSize);
  Writer writer(image);
  writer.U16(HeaderSize).Fill(HeaderSize - 2, Unused).U16(sectionSize);
  counts.Put(writer).U8(Unused).U8(1).U8(Unused).Bytes(table).Bytes(ByteView(sequence).first(length));
  return writer.Check();
}

Result MonitorConditionRead(CompatUnit& unit, uint32_t imageSize, LocatedFile& place) {
  Request request(unit, command::MonitorConditionRead);
  request.Zeros(6).U32(imageSize);
  ZT_TRY(request.Exchange());
  return request.LayerReply().Read(place.Number, place.Name);
}

Result CompatUnit::DeviceMonitorRegist(const ZtString* names, uint32_t* points, int32_t count) {
  return MonitorRegistBy(*this, names, points, count, MonitorPointMax, [&](const LocatedFile& file, ByteView image) {
    return WithFileLock(*this, file, [&] {
      return ForEachPiece(image.size(), Limits.ByteCountMax,
                          [&](Piece piece) { return FileDataWrite(*this, file, piece.Offset, piece.Of(image)); });
    });
  });
}

Result CompatUnit::DeviceMonitorRead(uint32_t* points, uint32_t* status1, uint32_t* status2, void* values) {
  const uint32_t registered = MonitorPoints.Counts().Total();
  if (registered == 0) return UNIT_E_MONITOR_NOT_REGISTERED;
  Request request(*this, command::MonitorRead);
  ZT_TRY(request.Exchange());
  ZT_TRY(PointValuesGet(request.LayerReply(), MonitorPoints.Places(), {status1, status2, values}));
  *points = registered;
  Status.Complete();
  return Success;
}

}  // namespace ztunit

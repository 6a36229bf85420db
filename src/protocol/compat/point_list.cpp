#include "protocol/compat/point_list.h"

#include <algorithm>

#include "protocol/compat/device_address.h"

namespace ztunit {
namespace {

// One value's place in the host's buffer.
template <class Void>
auto ValueAt(Void* values, uint32_t offset, size_t width) {
  return BytesAt(values, offset + width).last(width);
}

}  // namespace

Result PointCounts::Add(uint32_t kind) {
  if (!InRange(kind, DEVICE_KIND_BIT, DEVICE_KIND_DWORD)) return UNIT_E_DEVICE_KIND;
  uint32_t& count = kind == DEVICE_KIND_WORD ? Words : kind == DEVICE_KIND_BIT ? Bits : Dwords;
  if (count == KindMax) return UNIT_E_SIZE;
  ++count;
  return Success;
}

PointCounts PointCounts::Slice(uint32_t first, uint32_t count) const {
  const auto within = [&](uint32_t begin, uint32_t length) {
    return std::clamp(first + count, begin, begin + length) - std::clamp(first, begin, begin + length);
  };
  return {within(0, Words), within(Words, Bits), within(Words + Bits, Dwords)};
}

Result PointValuesGet(Reader reply, const PointPlaces& places, const PointReadout& readout) {
  const PointCounts& counts = places.Counts;
  if (reply.Remaining() < 2 + counts.ValueSize()) return UNIT_E_REPLY_INVALID;
  *readout.Status1 = reply.U8();
  *readout.Status2 = reply.U8();

  auto offset = places.Offsets.begin();
  for (uint32_t i = 0; i < counts.Words; ++i) reply.CopyTo(ValueAt(readout.Values, *offset++, 2));
  uint16_t bits = 0;
  for (uint32_t i = 0; i < counts.Bits; ++i) {
    bits = i % BitsPerWord == 0 ? reply.U16() : bits >> 1;
    StoreU16(ValueAt(readout.Values, *offset++, 2), 0, bits & 1);
  }
  for (uint32_t i = 0; i < counts.Dwords; ++i) reply.CopyTo(ValueAt(readout.Values, *offset++, 4));
  return reply.Check();
}

void PointValuesPut(Writer& writer, const PointPlaces& places, const void* values) {
  const PointCounts& counts = places.Counts;
  auto offset = places.Offsets.begin();
  for (uint32_t i = 0; i < counts.Words; ++i) writer.Bytes(ValueAt(values, *offset++, 2));
  for (uint32_t done = 0; done < counts.Bits; done += BitsPerWord) {
    uint32_t bits = 0;
    for (uint32_t i = 0; i < std::min(BitsPerWord, counts.Bits - done); ++i) {
      bits |= (ValueAt(values, *offset++, 2)[0] & 1u) << i;
    }
    writer.U16(bits);
  }
  for (uint32_t i = 0; i < counts.Dwords; ++i) writer.Bytes(ValueAt(values, *offset++, 4));
}

Result PointList::Add(const DevicePoint& point) {
  const uint32_t position = point.Kind == DEVICE_KIND_WORD  ? counts_.Words
                            : point.Kind == DEVICE_KIND_BIT ? counts_.Words + counts_.Bits
                                                            : counts_.Total();
  ZT_TRY(counts_.Add(point.Kind));
  descriptors_.insert(descriptors_.begin() + position, point.Descriptor);
  offsets_.insert(offsets_.begin() + position, nextOffset_);
  nextOffset_ += point.Kind == DEVICE_KIND_DWORD ? 4 : 2;
  return Success;
}

void PointList::Restart() {
  counts_ = {};
  descriptors_.clear();
  offsets_.clear();
}

}  // namespace ztunit

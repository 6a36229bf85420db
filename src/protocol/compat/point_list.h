// Scattered points as the random and monitor commands order them: words, then bits, then double words.
#pragma once

#include <span>
#include <vector>

#include "protocol/compat/device_conversion.h"
#include "protocol/reader.h"
#include "protocol/writer.h"

namespace ztunit {

struct PointCounts {
  static constexpr uint32_t KindMax = 255;  // each count is a byte on the wire

  uint32_t Words = 0;
  uint32_t Bits = 0;
  uint32_t Dwords = 0;

  // Counts a point, unless its kind is unknown or already full.
  Result Add(uint32_t kind);

  // The counts of `count` points of the ordered list, from position `first` on.
  PointCounts Slice(uint32_t first, uint32_t count) const;

  uint32_t Total() const { return Words + Bits + Dwords; }

  // The bytes of the values on the wire, where bits are packed 16 to a word.
  uint32_t ValueSize() const { return 2 * Words + 2 * DivideUp(Bits, 16) + 4 * Dwords; }

  Writer& Put(Writer& writer) const { return writer.U8(Words).U8(Bits).U8(Dwords); }
  bool operator==(const PointCounts&) const = default;
};

// Where the values of an ordered list belong in the host's buffer, in which bits and words take 2 bytes each.
struct PointPlaces {
  PointCounts Counts;
  std::span<const uint32_t> Offsets;

  PointPlaces Slice(uint32_t first, uint32_t count) const {
    return {Counts.Slice(first, count), Offsets.subspan(first, count)};
  }
};

// Where a random or monitor read delivers.
struct PointReadout {
  uint32_t* Status1;
  uint32_t* Status2;
  void* Values;
};

// Delivers the two status bytes and the values of a reply, or nothing when it is short.
Result PointValuesGet(Reader reply, const PointPlaces& places, const PointReadout& readout);
void PointValuesPut(Writer& writer, const PointPlaces& places, const void* values);

class PointList {
 public:
  // Takes the next point of the host's list.
  Result Add(const DevicePoint& point);

  // Empties the list for the next request; the offsets run on.
  void Restart();

  const PointCounts& Counts() const { return counts_; }
  std::span<const DeviceDescriptor> Descriptors() const { return descriptors_; }
  PointPlaces Places() const { return {counts_, offsets_}; }

 private:
  PointCounts counts_;
  std::vector<DeviceDescriptor> descriptors_;
  std::vector<uint32_t> offsets_;
  uint32_t nextOffset_ = 0;
};

}  // namespace ztunit

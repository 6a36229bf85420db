// What the compatible layer's opens, and all forms of OpenInitial, have in common.
#pragma once

#include <array>

#include "protocol/compat/compat_unit.h"
#include "protocol/device_codes.h"
#include "protocol/transfer.h"

namespace ztunit {

// Station 0 of another network is its control station, and another station of network 0 takes only small requests.
void CompatRouteSettle(CompatUnit& unit, OpenParameter& record);

// The first step of OpenInitial. It leaves progress counting switched on.
Result CpuTypeConfirm(CompatUnit& unit, uint32_t& cpuType);

// The special registers from which the CPU module makes its device check table: SD290 to SD311, SD286 to SD289 and
// SD282 to SD285, as far as they are read.
using DeviceCheckInput = std::array<uint16_t, 30>;
constexpr uint32_t DeviceSizeRegister = 290;
constexpr uint32_t BasicDeviceSizeCount = 15;

// The start of the parameter area: the number of work-device tables, and for each its location and length.
class WorkDeviceImage {
 public:
  static constexpr uint32_t TableCountMax = 128;

  // The words up to the end of a table's entry; those of table 0 are the count.
  static constexpr uint32_t WordsThrough(uint32_t table) { return 4 * table + 2; }

  explicit WorkDeviceImage(CompatUnit& unit) : unit_(unit) {}

  // Both take `read(const BatchDeviceDescriptor&, points, ByteSpan)`.
  template <class Read>
  Result Fetch(uint32_t firstWord, uint32_t count, Read read) {
    const auto address = static_cast<uint16_t>(unit_.Model.ParameterAreaBase + firstWord);
    return read(ParameterAreaAt(address), count, Bytes().subspan(2 * firstWord, 2 * count));
  }
  template <class Read>
  Result FetchAll(uint32_t tableCount, Read read, uint32_t& words) {
    words = WordsThrough(std::min(tableCount, TableCountMax));
    return ForEachPiece(words, unit_.Limits.WordCountMax,
                        [&](Piece piece) { return Fetch(piece.Offset, piece.Count, read); });
  }

  ByteSpan Bytes() { return RecordBytes(words_); }
  Result HandOver(uint32_t words) { return unit_.CpuProxy.WorkDeviceTableMake(words_.data(), 2 * words); }

 private:
  CompatUnit& unit_;
  alignas(uint32_t) std::array<uint16_t, 4 * TableCountMax + 2> words_{};
};

}  // namespace ztunit

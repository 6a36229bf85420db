#include "protocol/families/file_patch.h"

#include <algorithm>
#include <array>

#include "base/allocation.h"
#include "crypto/crc.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

uint32_t ZerosAppend(uint32_t crc, uint64_t count) {
  static constexpr std::array<uint8_t, 256> Zeros{};
  for (; count > 0; count -= std::min<uint64_t>(count, Zeros.size())) {
    crc = CrcUpdate(crc, ByteView(Zeros).first(std::min<uint64_t>(count, Zeros.size())));
  }
  return crc;
}

}  // namespace

Result FilePatchMake(uint32_t offset, ByteView changed, FilePatch& patch) {
  patch.Offset = offset;
  ZT_TRY(Allocate(patch.Former, changed.size()));
  ZT_TRY(Allocate(patch.Changed, changed.size()));
  std::copy(changed.begin(), changed.end(), patch.Changed.begin());
  return Success;
}

// Such a CRC is linear: that of the changed bytes is the former one with the CRC of the difference added, and from
// seed 0 the zeros in front of the first change add nothing.
uint32_t CrcPatch(uint32_t crc, uint32_t length, std::span<const FilePatch> patches) {
  uint32_t difference = 0;
  uint64_t at = 0;
  for (const FilePatch& patch : patches) {
    if (patch.Offset >= length) continue;
    difference = ZerosAppend(difference, patch.Offset - at);
    const size_t size = std::min<uint64_t>(patch.Changed.size(), length - patch.Offset);
    std::array<uint8_t, 256> piece{};
    for (size_t done = 0; done < size;) {
      const size_t step = std::min(size - done, piece.size());
      std::transform(patch.Former.begin() + done, patch.Former.begin() + done + step, patch.Changed.begin() + done,
                     piece.begin(), std::bit_xor<>());
      difference = CrcUpdate(difference, ByteView(piece).first(step));
      done += step;
    }
    at = patch.Offset + size;
  }
  return crc ^ ZerosAppend(difference, length - at);
}

Result FilePatchesWrite(MainUnit& unit, FileUpdate& update, std::span<const FilePatch> patches) {
  const auto undo = [&](Result failure, size_t stopped) {
    {
      const CancelPause held(unit);
      const ProgressPause quiet(unit, ProgressPause::ThenAsBefore);
      for (size_t i = stopped + 1; i-- > 0;) FileWriteLoop(unit, update.Handle(), patches[i].Offset, patches[i].Former);
    }
    return update.Abandon(failure);
  };
  uint32_t requests = 0;
  for (const FilePatch& patch : patches) requests += DivideUp(patch.Changed.size(), unit.Limits.ByteCountMax);
  unit.Status.Expect(requests);
  ZT_TRY(update.Open());
  for (size_t i = 0; i < patches.size(); ++i) {
    if (const Result written = FileWriteLoop(unit, update.Handle(), patches[i].Offset, patches[i].Changed)) {
      return undo(written, i);
    }
  }
  return update.Commit();
}

}  // namespace ztunit

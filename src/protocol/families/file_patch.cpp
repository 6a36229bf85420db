#include "protocol/families/file_patch.h"

#include <algorithm>
#include <array>

#include "base/allocation.h"
#include "crypto/crc.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The CRC runs over the zeros and the differences a stack buffer at a time.
constexpr size_t CrcChunk = 256;

// From 0, zeros leave the CRC at 0.
uint32_t ZerosAppend(uint32_t crc, uint64_t count) {
  if (crc == 0) return 0;
  static constexpr std::array<uint8_t, CrcChunk> Zeros{};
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
uint32_t CrcPatch(uint32_t crc, std::span<const ByteRun> covered, std::span<const FilePatch> patches) {
  uint32_t difference = 0;
  for (const ByteRun& run : covered) {
    uint64_t at = run.Start;
    for (const FilePatch& patch : patches) {
      const uint64_t start = std::max<uint64_t>(patch.Offset, run.Start);
      const uint64_t end = std::min<uint64_t>(uint64_t{patch.Offset} + patch.Changed.size(), run.End);
      if (start >= end) continue;
      difference = ZerosAppend(difference, start - at);
      std::array<uint8_t, CrcChunk> piece{};
      for (uint64_t done = start; done < end;) {
        const size_t step = std::min<uint64_t>(end - done, piece.size());
        const auto from = done - patch.Offset;
        std::transform(patch.Former.begin() + from, patch.Former.begin() + from + step, patch.Changed.begin() + from,
                       piece.begin(), std::bit_xor<>());
        difference = CrcUpdate(difference, ByteView(piece).first(step));
        done += step;
      }
      at = end;
    }
    difference = ZerosAppend(difference, run.End > at ? run.End - at : 0);
  }
  return crc ^ difference;
}

Result FilePatchesWrite(MainUnit& unit, FileUpdate& update, std::span<const FilePatch> patches) {
  // What went out of the patch that failed, up to the end of the request that failed: the rest was never sent.
  uint32_t sent = 0;
  const auto undo = [&](Result failure, size_t stopped) {
    {
      const CancelPause held(unit);
      const ProgressPause quiet(unit, ProgressPause::ThenAsBefore);
      for (size_t i = stopped + 1; i-- > 0;) {
        const ByteView former = ByteView(patches[i].Former).first(i == stopped ? sent : patches[i].Former.size());
        FileWriteLoop(unit, update.Handle(), patches[i].Offset, former);
      }
    }
    return update.Abandon(failure);
  };
  const uint32_t limit = unit.Limits.ByteCountMax;
  uint32_t requests = 0;
  for (const FilePatch& patch : patches) requests += DivideUp(patch.Changed.size(), limit);
  unit.Status.Expect(requests);
  ZT_TRY(update.Open());
  for (size_t i = 0; i < patches.size(); ++i) {
    const ByteView changed = patches[i].Changed;
    const Result written = ForEachPiece(static_cast<uint32_t>(changed.size()), limit, [&](Piece piece) {
      sent = piece.Offset + piece.Count;
      return FileWriteLoop(unit, update.Handle(), patches[i].Offset + piece.Offset, piece.Of(changed));
    });
    if (written) return undo(written, i);
  }
  return update.Commit();
}

}  // namespace ztunit

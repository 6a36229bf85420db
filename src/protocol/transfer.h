// Splitting work into requests, and the progress that goes with it.
#pragma once

#include <algorithm>

#include "base/bytes.h"
#include "unit/unit.h"

namespace ztunit {

// One request's share, in the transfer's own unit: bytes, words, steps or entries.
struct Piece {
  uint32_t Offset;
  uint32_t Count;

  // The piece's part of the whole transfer's data, which has `width` bytes to the unit.
  template <class Byte>
  std::span<Byte> Of(std::span<Byte> data, size_t width = 1) const {
    return data.subspan(Offset * width, Count * width);
  }
};

// Runs `step(Piece)` over `total` units, at most `limit` at a time, from the start upward, until one fails.
template <class Step>
Result ForEachPiece(uint32_t total, uint32_t limit, Step step) {
  for (uint32_t done = 0; done < total;) {
    const Piece piece{done, std::min(limit, total - done)};
    ZT_TRY(step(piece));
    done += piece.Count;
  }
  return Success;
}

// The same, announcing the requests and counting each.
template <class Step>
Result Transfer(ZTCommunicationUNIT& unit, uint32_t total, uint32_t limit, Step step) {
  unit.Status.Expect(DivideUp(total, limit));
  return ForEachPiece(total, limit, [&](Piece piece) {
    ZT_TRY(step(piece));
    unit.Status.Step();
    return Success;
  });
}

// For writes whose reply says how much was taken: `step(Piece, uint16_t& taken)`. The next piece starts behind that.
template <class Step>
Result TransferAsTaken(ZTCommunicationUNIT& unit, uint32_t total, uint32_t limit, Step step) {
  unit.Status.Expect(DivideUp(total, limit));
  for (uint32_t done = 0; done < total;) {
    const Piece piece{done, std::min(limit, total - done)};
    uint16_t taken = 0;
    ZT_TRY(step(piece, taken));
    if (!InRange(taken, 1, piece.Count)) return UNIT_E_REPLY_INVALID;
    done += taken;
    unit.Status.Step();
  }
  return Success;
}

// Where a transfer taken backwards has its short piece.
enum class ShortPiece {
  AtStart,  // the last one sent
  AtEnd,    // the first one sent, so that every piece starts at a multiple of the limit
};

// From the end towards the start.
template <class Step>
Result TransferBackwards(ZTCommunicationUNIT& unit, uint32_t total, uint32_t limit, Step step,
                         ShortPiece shortPiece = ShortPiece::AtStart) {
  unit.Status.Expect(DivideUp(total, limit));
  for (uint32_t end = total; end > 0;) {
    const uint32_t start = shortPiece == ShortPiece::AtEnd ? (end - 1) / limit * limit : end - std::min(limit, end);
    ZT_TRY(step(Piece{start, end - start}));
    end = start;
    unit.Status.Step();
  }
  return Success;
}

// Ends an operation of one step: its success completes the progress.
inline Result Completed(ZTCommunicationUNIT& unit, Result result) {
  if (result == Success) unit.Status.Complete();
  return result;
}

}  // namespace ztunit

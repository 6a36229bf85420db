// Recognising the main layer's replies, and putting them together from the pieces of a stream.
#pragma once

#include "routes/links/ethernet/transport.h"

namespace ztunit::ethernet {

// Where a reply repeats its request.
struct EchoPositions {
  uint32_t Kind = 0;
  uint32_t Command = 0;

  uint64_t End() const { return uint64_t{Command} + field::Extension; }
};

// These links leave the sub code out of the comparison.
inline bool Echoes(ByteView frame, EchoPositions at, const PendingRequest& request) {
  const ReplyEcho echo{frame, at.Kind, at.Command};
  return echo.Kind(request.RequestCode) && echo.MainCode(request.RequestCommand) && echo.Serial(request.FrameSerial);
}

inline bool IsBroadcastReply(ByteView frame, EchoPositions at, const PendingRequest& request) {
  return !HasFlag(frame, RefusedFlag) && Echoes(frame, at, request);
}

// What a link makes of the bytes that it holds.
enum class Verdict {
  Incomplete,
  Complete,
  Foreign,         // none of them is wanted
  ForeignMessage,  // a whole message of a stream is not wanted, but what follows it may be
  Refused,
};

// A reply on a stream has a head that ends with the number of bytes behind it.
constexpr uint32_t StreamHeadSize = 21;

inline uint32_t StreamReplySize(ByteView frame) { return StreamHeadSize + LoadU16(frame, StreamHeadSize - 2); }

inline Verdict StreamVerdict(const CompatUnit& unit, ByteView frame) {
  if (frame.size() < StreamHeadSize) return Verdict::Incomplete;
  if (StreamReplySize(frame) <= frame.size()) return Verdict::Complete;
  return StreamReplySize(frame) > unit.BufferSize() ? Verdict::Foreign : Verdict::Incomplete;
}

inline Verdict EchoVerdict(const CompatUnit& unit, ByteView frame, EchoPositions at, bool stream) {
  if (frame.size() < at.End()) return Verdict::Incomplete;
  if (Echoes(frame, at, unit.Pending)) return stream ? StreamVerdict(unit, frame) : Verdict::Complete;
  if (!stream) return Verdict::Foreign;
  // Another request's message is read to its end, so that what follows it is read from its start.
  const Verdict other = StreamVerdict(unit, frame);
  return other == Verdict::Complete ? Verdict::ForeignMessage : other;
}

// Where the link connects around each exchange, RefusedFlag on any frame ends the wait for a reply from this read on.
constexpr int FirstReadThatRefuses = 3;

// Drops the first `size` bytes of the `frame` held at the start of FrameBuffer, and moves the rest up to it.
inline ByteView FrontDrop(CompatUnit& unit, ByteView frame, size_t size) {
  const ByteSpan held = ByteSpan(unit.FrameBuffer).first(frame.size());
  const auto rest = held.begin() + static_cast<ptrdiff_t>(std::min(size, held.size()));
  return ByteView(held).first(static_cast<size_t>(std::copy(rest, held.end(), held.begin()) - held.begin()));
}

// Reads until `judge(frame, reads)` finds the bytes complete, dropping those that it finds foreign.
template <class Judge>
Result ReplyAssemble(CompatUnit& unit, ByteView& frame, Judge judge) {
  constexpr int ReadsMax = 10;
  frame = {};
  for (int reads = 1; reads <= ReadsMax; ++reads) {
    ZT_TRY(PieceReceive(unit, frame));
    Verdict verdict = judge(frame, reads);
    // The same read may have brought the reply behind another message.
    while (verdict == Verdict::ForeignMessage) {
      frame = FrontDrop(unit, frame, StreamReplySize(frame));
      verdict = judge(frame, reads);
    }
    if (verdict == Verdict::Complete) return Success;
    if (verdict == Verdict::Refused) break;
    if (verdict == Verdict::Foreign) frame = {};
  }
  return UNIT_E_REPLY_INVALID;
}

}  // namespace ztunit::ethernet

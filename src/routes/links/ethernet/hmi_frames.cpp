#include "routes/links/ethernet/hmi_frames.h"

#include "protocol/dle.h"
#include "protocol/finishing.h"
#include "protocol/serial_line.h"
#include "protocol/transfer.h"
#include "routes/links/ethernet/replies.h"

namespace ztunit::ethernet {
namespace {

// The relay header ends with the number of bytes between it and the footer.
constexpr uint32_t RelayHeaderSize = 28;

bool IsStream(const MainUnit& unit) { return unit.PortOpenParameter.ConnectionType == connection::Stream; }
bool ConnectsPerExchange(const MainUnit& unit) {
  return unit.PortOpenParameter.ConnectionType == connection::PerExchange;
}
Channel ChannelOf(const MainUnit& unit) { return ChannelFor(unit.PortOpenParameter, Channel::Port); }

// Undoes, in place, the doubling of the positions `from` to `end` of a frame that grows piece by piece.
class Undoubler {
 public:
  Undoubler(ByteSpan buffer, size_t from, size_t end) : buffer_(buffer), next_(from), end_(end) {}

  // Shortens `held`, and leaves its last `tail` bytes alone. False for a DLE that stands by itself.
  bool Advance(ByteView& held, size_t tail) {
    size_t read = next_;
    while (next_ < end_ && read + 1 + tail < held.size()) {
      const uint8_t byte = buffer_[read++];
      if (byte == Dle && buffer_[read++] != Dle) return false;
      buffer_[next_++] = byte;
    }
    if (read == next_) return true;
    std::copy(held.begin() + read, held.end(), buffer_.begin() + next_);
    held = held.first(held.size() - (read - next_));
    return true;
  }

  // Whether `bytes` end with the first half of a pair.
  bool SplitsPair(ByteView bytes) const { return next_ < bytes.size() && bytes[next_] == Dle; }

 private:
  ByteSpan buffer_;
  size_t next_;
  size_t end_;
};

// A frame whose last bytes may turn out to be its footer, in which nothing is doubled.
class RelayFrame {
 public:
  RelayFrame(MainUnit& unit, HmiFit fit) : unit_(unit), fit_(fit), undoubler_(Fresh()) {}

  // Reads until `judge(reads)` finds the frame complete.
  template <class Judge>
  Result Assemble(Judge judge) {
    ZT_TRY(unit_.HeaderProxy.FooterSizeGet1(footerSize_));
    return ReplyAssemble(unit_, held_, [&](ByteView /*held*/, int reads) {
      if (!undoubler_.Advance(held_, footerSize_)) return Verdict::Refused;
      const Verdict verdict = judge(reads);
      if (verdict == Verdict::Foreign) undoubler_ = Fresh();
      return verdict;
    });
  }

  Result ReceiveAsItComes() {
    ZT_TRY(unit_.HeaderProxy.FooterSizeGet1(footerSize_));
    return FrameReceive(unit_, held_);
  }

  Verdict LengthVerdict() const {
    if (Body().size() < RelayHeaderSize) return Verdict::Incomplete;
    const uint32_t bodySize = RelayHeaderSize + LoadU16(held_, RelayHeaderSize - sizeof(uint16_t));
    if (bodySize <= Body().size()) return undoubler_.SplitsPair(Body()) ? Verdict::Incomplete : Verdict::Complete;
    const uint32_t needed = bodySize + (fit_ == HmiFit::WholeFrame ? footerSize_ : 0);
    return fit_ != HmiFit::Anything && needed > unit_.BufferSize() ? Verdict::Foreign : Verdict::Incomplete;
  }

  ByteView Held() const { return held_; }
  ByteView Body() const { return held_.first(held_.size() - std::min<size_t>(footerSize_, held_.size())); }
  Result SumCheck() const { return DleSumCheck(held_, footerSize_); }

 private:
  Undoubler Fresh() const { return {unit_.FrameBuffer, DleMarkSize, unit_.BufferSize()}; }

  MainUnit& unit_;
  const HmiFit fit_;
  Undoubler undoubler_;
  ByteView held_;
  uint32_t footerSize_ = 0;
};

}  // namespace

Result HmiSendReceiveOnce(MainUnit& unit, LinkCheckReply& reply) {
  constexpr size_t StartSize = 3;
  const LinkCheckFrame request(unit.PortOpenParameter.BaudRate);
  unit.PortProxy.ChangeCommTimeout(unit.InitialTimeout + LinkCheckTimeoutMs);
  Connection connection(unit, ChannelOf(unit));
  ZT_TRY(connection.Open());
  ZT_TRY(BytesSend(unit.PortProxy, RecordBytes(request)));

  Undoubler undoubler(unit.FrameBuffer, StartSize, LinkCheckReply::Size - DleMarkSize);
  ByteView held;
  ZT_TRY(ReplyAssemble(unit, held, [&](ByteView /*held*/, int /*reads*/) {
    if (!undoubler.Advance(held, 0)) return Verdict::Refused;
    if (held.size() < LinkCheckReply::Size) return Verdict::Incomplete;
    return held[held.size() - DleMarkSize] == Dle && held.back() == Etx ? Verdict::Complete : Verdict::Refused;
  }));
  reply = LinkCheckReply::Of(held);
  return Success;
}

Result HmiReplyReceive(MainUnit& unit, uint32_t replyOffset, HmiFit fit) {
  EchoPositions echo{.Command = replyOffset};
  ZT_TRY(KindOffsetGet(unit, echo.Kind));

  RelayFrame frame(unit, fit);
  const auto judge = [&] {
    if (!IsStream(unit)) return EchoVerdict(unit, frame.Held(), echo, false);
    // The last bytes of a piece are still doubled, and cannot be compared yet.
    const Verdict echoed = EchoVerdict(unit, frame.Body(), echo, false);
    return echoed == Verdict::Complete ? frame.LengthVerdict() : echoed;
  };
  ZT_TRY(frame.Assemble([&](int reads) {
    const Verdict verdict = judge();
    // The request's own refusal is never a success; another's ends the wait only from a late read on.
    const bool refused = ConnectsPerExchange(unit) && HasFlag(frame.Held(), RefusedFlag);
    return refused && (verdict == Verdict::Complete || reads >= FirstReadThatRefuses) ? Verdict::Refused : verdict;
  }));
  ZT_TRY(frame.SumCheck());
  unit.ReplyEnd = static_cast<uint32_t>(frame.Body().size());
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, echo.Kind));
}

// A link that connects around each exchange sends once more after any failed receive, an end code included.
Result HmiExchange(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  ZT_TRY(unit.OpenCheck());
  if (frameLength > unit.BufferSize()) return UNIT_E_SIZE;
  RequestBackUp(unit, frameLength);
  unit.ReplyEnd = 0;

  for (bool resends = ConnectsPerExchange(unit);; resends = false) {
    Connection connection(unit, ChannelOf(unit));
    ZT_TRY(connection.Open());
    ZT_TRY(unit.TransportDataSend(frameLength));
    if ((unit.Pending.RequestCode & NoReplyBit) != 0) return Success;

    const Result result = unit.TransportReplyReceive(replyOffset, frameLength);
    if (result != Success && !resends) return result;
    ZT_TRY(connection.Close());
    ZT_TRY(unit.CancelCheck());
    if (result == Success) return Success;
    RequestRestore(unit, frameLength);
  }
}

Result HmiDataSendReceive(MainUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply,
                          HmiRawMode mode, HmiFit fit) {
  ZT_TRY(unit.OpenCheck());
  unit.ReplyEnd = 0;
  Connection connection(unit, ChannelOf(unit));
  ZT_TRY(connection.Open());
  if (length > 0) ZT_TRY(unit.PortProxy.DataSend(data, length));
  const int32_t room = replyLength;
  if (room <= 0) return room == 0 ? Success : UNIT_E_SIZE;

  const bool framed = mode == HmiRawMode::Framed;
  RelayFrame frame(unit, fit);
  const auto judge = [&](int /*reads*/) { return IsStream(unit) ? frame.LengthVerdict() : Verdict::Complete; };
  ZT_TRY(framed ? frame.Assemble(judge) : frame.ReceiveAsItComes());
  if (ConnectsPerExchange(unit) && HasFlag(frame.Held(), RefusedFlag)) return UNIT_E_REPLY_INVALID;
  ZT_TRY(RawReplyDeliver(frame.Held(), replyLength, reply));
  if (replyLength > room) return UNIT_E_SIZE;
  unit.ReplyEnd = static_cast<uint32_t>(frame.Body().size());
  return Completed(unit, framed ? frame.SumCheck() : Success);
}

}  // namespace ztunit::ethernet

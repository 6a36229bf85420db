#include "routes/links/ethernet/raw.h"

#include <cstring>

#include "protocol/finishing.h"
#include "protocol/transfer.h"
#include "protocol/writer.h"
#include "routes/links/ethernet/identification.h"

namespace ztunit::ethernet {
namespace {

constexpr uint8_t RawDataFlags = 0x01;

bool AsksForConfirmation(ByteView frame, uint32_t kindOffset) {
  return Holds(frame, kindOffset, field::KindHeadSize) &&
         EndCodeMatch(LoadU16(frame, kindOffset + field::KindEndCode), EndCode::ConfirmationRequired);
}

// A framed reply says how long it is in the u16 that ends its head, which counts the bytes behind the head. What
// follows that length is not the reply's. A head too short for the word says nothing.
class Framing {
 public:
  constexpr explicit Framing(uint32_t headSize) : head_(headSize) {}

  bool Stated(ByteView frame) const { return head_ >= LengthWordSize && frame.size() >= head_; }
  size_t Size(ByteView frame) const { return head_ + LoadU16(frame, head_ - LengthWordSize); }
  bool IsCut(ByteView frame) const { return Stated(frame) && Size(frame) > frame.size(); }
  ByteView Delimited(ByteView frame) const {
    return Stated(frame) ? frame.first(std::min(Size(frame), frame.size())) : frame;
  }

 private:
  static constexpr uint32_t LengthWordSize = 2;
  uint32_t head_;
};

// A stream's head is its own. On the other connection types the head is the HEADER module's.
constexpr Framing StreamFraming(StreamHeadSize);

// On the connection types but the stream a read brings one message, of which it holds as much as its room allows. Only
// a read that filled its room may have left some of it for the next.
Verdict MessageVerdict(const CompatUnit& unit, Framing framing, ByteView frame, bool filled) {
  if (!framing.IsCut(frame)) return Verdict::Complete;
  return framing.Size(frame) <= unit.BufferSize() && filled ? Verdict::Incomplete : Verdict::Refused;
}

// A stream's reply may come in pieces. Given `echo`, it must echo the request however it comes: all else is dropped.
Result StreamReceive(CompatUnit& unit, const EchoPositions* echo, ByteView& frame) {
  ZT_TRY(ReplyAssemble(unit, frame, [&](ByteView held, int) {
    return echo != nullptr ? EchoVerdict(unit, held, *echo, true) : StreamVerdict(unit, held);
  }));
  frame = StreamFraming.Delimited(frame);
  return Success;
}

// Given `echo`, a message that does not echo the request, also one too short to, is another's and is dropped.
Result MessageReceive(CompatUnit& unit, const EchoPositions* echo, Framing framing, ByteView& frame) {
  size_t before = 0;  // what the reads before this one brought of the same message
  ZT_TRY(ReplyAssemble(unit, frame, [&](ByteView held, int) {
    const bool filled = held.size() - before == ReceiveRoom(unit, before);
    Verdict verdict = echo != nullptr ? EchoVerdict(unit, held, *echo, false) : Verdict::Complete;
    if (verdict == Verdict::Incomplete && !filled) verdict = Verdict::Foreign;
    if (verdict == Verdict::Complete) verdict = MessageVerdict(unit, framing, held, filled);
    before = verdict == Verdict::Incomplete ? held.size() : 0;
    return verdict;
  }));
  frame = framing.Delimited(frame);
  return Success;
}

}  // namespace

Result RawRequestWrite(CompatUnit& unit, uint8_t series, uint8_t sequence, int32_t length, const void* data,
                       int32_t replyLength) {
  if (length < 0 || replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(unit.OpenCheck());
  return Writer(unit.FrameBuffer).U8(series).U8(RawDataFlags).U8(sequence).Bytes(BytesAt(data, length)).Check();
}

Result RawExchangeBegin(CompatUnit& unit, const RawExchange& exchange) {
  ZT_TRY(unit.OpenCheck());
  unit.ReplyEnd = 0;
  return exchange.Length <= unit.BufferSize() && exchange.ReplyLength >= 0 ? Success : UNIT_E_SIZE;
}

Result RawExchangeEnd(CompatUnit& unit, Connection& connection, ByteView frame, const RawExchange& exchange) {
  const uint32_t skipped = exchange.Mode == RawMode::Prefixed ? PrefixSize : 0;
  if (frame.size() < skipped) return UNIT_E_REPLY_INVALID;
  const ByteView reply = frame.subspan(skipped);
  const int32_t room = exchange.ReplyLength;
  exchange.ReplyLength = static_cast<int32_t>(reply.size());
  if (exchange.ReplyLength > room) return UNIT_E_SIZE;

  unit.ReplyEnd = static_cast<uint32_t>(frame.size());
  std::memmove(exchange.Reply, reply.data(), reply.size());
  return Completed(unit, connection.Close());
}

Result AddressedRawExchange(CompatUnit& unit, const OpenParameter& parameter, const RawExchange& exchange,
                            const EchoPositions* echo) {
  ZT_TRY(RawExchangeBegin(unit, exchange));
  // Only a reply is measured by the header, and a request that awaits none goes out without asking for its size.
  uint32_t headSize = 0;
  if (exchange.Mode == RawMode::Framed && parameter.ConnectionType != connection::Stream && exchange.ReplyLength > 0) {
    ZT_TRY(KindOffsetGet(unit, headSize));
  }
  Connection connection(unit, ChannelFor(parameter, Channel::Port));
  ZT_TRY(connection.Open());
  if (exchange.Length > 0) ZT_TRY(unit.PortProxy.DataSend(unit.FrameBuffer.data(), exchange.Length));
  if (exchange.ReplyLength == 0) return Success;

  ByteView frame;
  if (exchange.Mode == RawMode::Prefixed) {
    ZT_TRY(FrameReceive(unit, frame));
  } else if (parameter.ConnectionType == connection::Stream) {
    ZT_TRY(StreamReceive(unit, echo, frame));
  } else {
    ZT_TRY(MessageReceive(unit, echo, Framing(headSize), frame));
  }
  if (parameter.ConnectionType == connection::PerExchange) {
    if (HasFlag(frame, RefusedFlag)) return UNIT_E_REPLY_INVALID;
    ZT_TRY(Acknowledge(unit, frame));
  }
  return RawExchangeEnd(unit, connection, frame, exchange);
}

Result DirectRawExchange(CompatUnit& unit, const RawExchange& exchange, const EchoPositions* echo) {
  constexpr int PassesAfterMismatch = 3;
  ZT_TRY(RawExchangeBegin(unit, exchange));
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  RequestBackUp(unit, exchange.Length);
  const bool sends = exchange.Length > 0;
  bool confirmed = false;

  for (int pass = 1, passes = 1;; ++pass) {
    Connection connection(unit, Channel::Transport);
    ZT_TRY(connection.Open());
    if (pass > 1) RequestRestore(unit, exchange.Length);
    if (sends) ZT_TRY(unit.TransportDataSend(exchange.Length));
    if (exchange.ReplyLength == 0) return Success;

    ByteView frame;
    ZT_TRY(unit.TransportDataReceive(frame));
    if (sends && AsksForConfirmation(frame, kindOffset)) {
      if (confirmed) return EndCodeResult(ENDCODE_BASE_MAIN, EndCode::ConfirmationRequired);
      ZT_TRY(connection.Close());
      ModelReply model;
      ZT_TRY(unit.EtherConfirmation(model));
      confirmed = true;
      passes = std::max(passes, pass + 1);
      continue;
    }
    if (echo != nullptr && sends && !Echoes(frame, *echo, unit.Pending)) {
      if (pass >= PassesAfterMismatch) return UNIT_E_REPLY_INVALID;
      passes = PassesAfterMismatch;
    }
    if ((echo == nullptr || sends) && HasFlag(frame, RefusedFlag)) return UNIT_E_REPLY_INVALID;
    // What a datagram holds beyond the room of the receive is lost.
    const Framing framing(kindOffset);
    if (pass == passes && exchange.Mode == RawMode::Framed && framing.IsCut(frame)) return UNIT_E_REPLY_INVALID;
    if (pass == passes) {
      return RawExchangeEnd(unit, connection, exchange.Mode == RawMode::Framed ? framing.Delimited(frame) : frame,
                            exchange);
    }
    ZT_TRY(connection.Close());
  }
}

}  // namespace ztunit::ethernet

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

// A framed reply's head says how long it is. What follows that length is not the reply's.
bool IsCut(ByteView frame) { return frame.size() >= StreamHeadSize && StreamReplySize(frame) > frame.size(); }
ByteView Delimited(ByteView frame) {
  return frame.size() >= StreamHeadSize ? frame.first(std::min<size_t>(StreamReplySize(frame), frame.size())) : frame;
}

// On the connection types but the stream a read brings a whole message, unless it is longer than a read may be.
Verdict MessageVerdict(const CompatUnit& unit, ByteView frame) {
  if (!IsCut(frame)) return Verdict::Complete;
  return StreamReplySize(frame) > unit.BufferSize() ? Verdict::Refused : Verdict::Incomplete;
}

// A reply may come in pieces. Given `echo`, the reply must echo the request however it comes: all else is dropped. On
// every connection type the reply ends where its head says: a read that goes on for its rest may bring more.
Result FramedReceive(CompatUnit& unit, bool stream, const EchoPositions* echo, ByteView& frame) {
  ZT_TRY(ReplyAssemble(unit, frame, [&](ByteView held, int) {
    const Verdict verdict = echo != nullptr ? EchoVerdict(unit, held, *echo, stream)
                            : stream        ? StreamVerdict(unit, held)
                                            : Verdict::Complete;
    return verdict == Verdict::Complete && !stream ? MessageVerdict(unit, held) : verdict;
  }));
  frame = Delimited(frame);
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
  Connection connection(unit, ChannelFor(parameter, Channel::Port));
  ZT_TRY(connection.Open());
  if (exchange.Length > 0) ZT_TRY(unit.PortProxy.DataSend(unit.FrameBuffer.data(), exchange.Length));
  if (exchange.ReplyLength == 0) return Success;

  ByteView frame;
  const bool stream = parameter.ConnectionType == connection::Stream;
  ZT_TRY(exchange.Mode == RawMode::Framed ? FramedReceive(unit, stream, echo, frame) : FrameReceive(unit, frame));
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
    if (pass == passes && exchange.Mode == RawMode::Framed && IsCut(frame)) return UNIT_E_REPLY_INVALID;
    if (pass == passes) {
      return RawExchangeEnd(unit, connection, exchange.Mode == RawMode::Framed ? Delimited(frame) : frame, exchange);
    }
    ZT_TRY(connection.Close());
  }
}

}  // namespace ztunit::ethernet

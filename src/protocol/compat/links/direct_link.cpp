#include "protocol/compat/links/direct_link.h"

#include "platform/clock.h"
#include "protocol/compat/open.h"
#include "protocol/exchange.h"
#include "protocol/link_check.h"
#include "protocol/serial_line.h"

namespace ztunit {
namespace {

constexpr uint32_t FramePauseMs = 30;
constexpr uint32_t LengthWordSize = 2;

using BytePair = std::array<uint8_t, 2>;

// The lead byte goes out with the flags lowered, the byte that it announces with the flags raised.
Result PairExchange(CompatUnit& unit, uint8_t lead, uint8_t value, BytePair& reply) {
  constexpr uint32_t BytePauseMs = 5;
  constexpr uint32_t ReplyTimeoutMs = 50;
  const PortModule port = unit.PortProxy;
  const auto exchange = [&] {
    platform::Sleep(BytePauseMs);
    ZT_TRY(BytesSend(port, RecordBytes(lead)));
    platform::Sleep(BytePauseMs);
    LineFlagsRaise(port);
    ZT_TRY(BytesSend(port, RecordBytes(value)));
    port.ChangeCommTimeout(ReplyTimeoutMs);
    return BytesReceive(port, reply);
  };
  LineFlagsLower(port);
  const Result result = exchange();
  LineFlagsLower(port);
  port.ChangeCommTimeout(unit.ProtocolTimeout);
  return result;
}

Result DirectProbeExchange(CompatUnit& unit, uint8_t& answer) {
  BytePair reply{};
  ZT_TRY(PairExchange(unit, ProbeLead, ProbeByte, reply));
  answer = reply[1];
  return Success;
}

Result DirectBaudExchange(CompatUnit& unit, uint32_t wanted, uint32_t& agreed) {
  constexpr uint8_t SpeedLead = 0xEE;
  constexpr uint8_t SpeedCodeBase = 0xEF;  // plus the link check's code
  constexpr uint8_t Agreed = 0x85;
  BytePair reply{};
  ZT_TRY(PairExchange(unit, SpeedLead, SpeedCodeBase + SpeedCodeOf(wanted), reply));
  agreed = BaudRateOf(reply[0] - SpeedCodeBase);
  return agreed != 0 && reply[1] == Agreed ? Success : UNIT_E_REPLY_INVALID;
}

Result DirectConnect(CompatUnit& unit, OpenParameter& parameter) {
  const auto again = [&](Result failure, bool last) { return !last && SilenceRetries(unit, failure); };
  const uint32_t wanted = parameter.BaudRate;
  parameter.BaudRate = FallbackBaudRate;
  uint8_t answer = 0;
  const auto probe = [&] { return DirectProbeExchange(unit, answer); };
  ZT_TRY(Retry(ProbeTries, probe, again));
  ZT_TRY(ProbeAnswerTake(unit, answer));
  if (wanted == FallbackBaudRate) return Success;

  uint32_t agreed = 0;
  const auto agree = [&] { return DirectBaudExchange(unit, wanted, agreed); };
  ZT_TRY(Retry(ProbeTries, agree, again));
  if (agreed == FallbackBaudRate) return Success;
  unit.PortProxy.Close();
  parameter.BaudRate = agreed;
  ZT_TRY(unit.PortProxy.Open(&parameter));
  platform::Sleep(LineSettleMs);
  return Success;
}

Result FrameSend(CompatUnit& unit, ByteView frame) {
  const PortModule port = unit.PortProxy;
  LineFlagsLower(port);
  ZT_TRY(BytesSend(port, RecordBytes(unit.LinkHeaderByte)));
  platform::Sleep(FramePauseMs);
  LineFlagsRaise(port);
  ZT_TRY(ModemStatusCheck(port));
  return BytesSend(port, frame);
}

// The first half of a reply, from which follows the size of the whole.
Result LengthWordReceive(CompatUnit& unit, uint32_t& size) {
  ZT_TRY(BytesReceive(unit.PortProxy, ByteSpan(unit.FrameBuffer).first(LengthWordSize)));
  size = LengthWordSize + LoadU16(unit.FrameBuffer, 0);
  return Success;
}

Result RestReceive(CompatUnit& unit, uint32_t size) {
  if (size > unit.BufferSize()) return UNIT_E_REPLY_INVALID;
  return BytesReceive(unit.PortProxy, ByteSpan(unit.FrameBuffer).first(size).subspan(LengthWordSize));
}

}  // namespace

Result DirectOpen(CompatUnit& unit, OpenParameter& parameter) {
  unit.ProtocolTimeout = parameter.TimeOut;
  const uint32_t wanted = parameter.BaudRate;
  parameter.BaudRate = FallbackBaudRate;
  const Result opened = unit.ZTCommunicationUNITSerial::Open(&parameter);
  parameter.BaudRate = wanted;
  ZT_TRY(opened);
  ZT_TRY(unit.CloseOnFailure(DirectConnect(unit, parameter)));
  CompatRouteSettle(unit, parameter);
  unit.OpenParameterCopy = parameter;
  return Success;
}

Result DirectSendReceiveOnce(CompatUnit& unit, uint32_t /*replyOffset*/, uint32_t frameLength) {
  Result result = FrameSend(unit, ByteView(unit.FrameBuffer).first(frameLength));
  if (result == Success && IsUnanswered(unit)) {
    platform::Sleep(FramePauseMs);
    return Success;
  }
  uint32_t size = 0;
  if (result == Success) result = LengthWordReceive(unit, size);
  if (result == Success) result = RestReceive(unit, size);
  LineFlagsLower(unit.PortProxy);
  ZT_TRY(result);
  return BareReplyCheck(unit, size - 1);
}

Result DirectSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return DirectSendReceiveOnce(unit, replyOffset, frameLength); };
  return Resend(unit, frameLength, attempt,
                [&](Result failure, bool /*last*/) { return LineFaultRetries(unit, failure); });
}

Result DirectRawSendReceive(CompatUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (length < 0 || replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(unit.OpenCheck());
  const auto exchange = [&] {
    if (length > 0) ZT_TRY(FrameSend(unit, BytesAt(data, length)));
    if (replyLength == 0) return Success;
    uint32_t size = 0;
    ZT_TRY(LengthWordReceive(unit, size));
    if (size > static_cast<uint32_t>(replyLength)) {
      replyLength = static_cast<int32_t>(size);
      return UNIT_E_SIZE;
    }
    ZT_TRY(RestReceive(unit, size));
    return RawReplyDeliver(ByteView(unit.FrameBuffer).first(size), replyLength, reply);
  };
  const Result result = exchange();
  LineFlagsLower(unit.PortProxy);
  return result;
}

}  // namespace ztunit

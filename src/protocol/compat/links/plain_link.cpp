#include "protocol/compat/links/plain_link.h"

#include "platform/clock.h"
#include "protocol/compat/frame_core.h"
#include "protocol/compat/links/relayed_access.h"
#include "protocol/compat/open.h"
#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/link_check.h"
#include "protocol/models.h"
#include "protocol/serial_line.h"

namespace ztunit {
namespace {

constexpr uint32_t UnansweredPauseMs = 50;

bool Retries(Result failure, bool /*last*/) { return TransferFaultRetries(failure); }

Result PlainExchange(CompatUnit& unit, uint8_t& answer) {
  const uint8_t probe[] = {ProbeLead, ProbeByte};
  ZT_TRY(BytesSend(unit.PortProxy, probe));
  uint8_t reply[2] = {};
  ZT_TRY(BytesReceive(unit.PortProxy, reply));
  answer = reply[1];
  return reply[0] == ProbeByte ? Success : UNIT_E_REPLY_INVALID;
}

Result PlainConnect(CompatUnit& unit) {
  uint8_t answer = 0;
  const auto probe = [&] { return PlainExchange(unit, answer); };
  ZT_TRY(Retry(ProbeTries, probe, Retries));
  return ProbeAnswerTake(unit, answer);
}

Result HeadedSend(CompatUnit& unit, ByteView frame) {
  std::array<uint8_t, PlainMessageSizeMax> room;
  Writer message(room);
  ZT_TRY(message.U8(unit.LinkHeaderByte).Bytes(frame).Check());
  return BytesSend(unit.PortProxy, message.Written());
}

ByteSpan MessageRoom(CompatUnit& unit) { return ByteSpan(unit.FrameBuffer).first(PlainMessageSizeMax); }

// The frame always names the fallback speed, and the reply is taken on trust.
Result PlainConnectExchange(CompatUnit& unit, uint16_t& modelCode) {
  const PortModule port = unit.PortProxy;
  port.ChangeCommTimeout(LinkCheckTimeoutMs);
  const LinkCheckFrame frame(FallbackBaudRate);
  std::array<uint8_t, LinkCheckReply::Size> room{};
  ByteView reply;
  Result result = BytesSend(port, RecordBytes(frame));
  if (result == Success) result = MessageReceive(port, room, reply);
  port.ChangeCommTimeout(unit.ProtocolTimeout);
  modelCode = LinkCheckReply::Of(reply).Status;
  return result;
}

Result PlainRequestExchange(CompatUnit& unit, Request& request) {
  const auto finish = [&](const RequestArea& area, uint32_t& size) {
    return PlainConnectFrameFinish(unit, area, size);
  };
  ZT_TRY(request.Finish(finish));
  return PlainSendReceiveOnce3(unit, request.ReplyOffset(), request.FrameLength());
}

Result SeriesOpen(CompatUnit& unit, const OpenParameter& parameter, bool (*accepts)(uint16_t modelCode)) {
  ZT_TRY(RelayedParameterTake(unit, parameter));
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(&unit.OpenParameterCopy));
  uint16_t modelCode = 0;
  ZT_TRY(unit.CloseOnFailure(PlainConnectExchange(unit, modelCode)));
  if (!accepts(modelCode)) return unit.CloseOnFailure(UNIT_E_CPU_MISMATCH);
  const RouteScope ownStation(unit, Route::OwnStation());
  return unit.CloseOnFailure(RelayedAccessHandshake(unit, PlainRequestExchange));
}

// `echoes(ReplyEcho)` adds to the check of the relay command and the serial number.
template <class Echoes>
Result MessageExchange(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength, Echoes echoes) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  unit.ReplyEnd = 0;
  ZT_TRY(unit.PortProxy.DataSend(unit.FrameBuffer.data(), frameLength));
  if ((unit.Pending.RequestCommandEx & NoReplyBit) != 0) return Success;

  const auto receive = [&](ByteView& body) {
    ByteView frame;
    ZT_TRY(MessageReceive(unit.PortProxy, MessageRoom(unit), frame));
    ZT_TRY(DleSumCheck(frame));
    body = DleBody(frame);
    return Success;
  };
  const auto matches = [&](ByteView body) {
    const ReplyEcho echo{body, kindOffset, replyOffset};
    return echo.Kind(unit.Pending.RequestCommandEx) && echo.Serial(unit.Pending.FrameSerial) && echoes(echo);
  };
  ZT_TRY(ReplyAwait(unit, receive, matches));
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, kindOffset));
}

}  // namespace

Result PlainOpen(CompatUnit& unit, OpenParameter& parameter) {
  unit.ProtocolTimeout = parameter.TimeOut;
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(&parameter));
  ZT_TRY(unit.CloseOnFailure(PlainConnect(unit)));
  CompatRouteSettle(unit, parameter);
  unit.OpenParameterCopy = parameter;
  return Success;
}

Result PlainRetry(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return PlainSendReceiveOnce(unit, replyOffset, frameLength); };
  return Resend(unit, frameLength, attempt, Retries);
}

Result PlainSendReceiveOnce(CompatUnit& unit, uint32_t /*replyOffset*/, uint32_t frameLength) {
  ZT_TRY(HeadedSend(unit, ByteView(unit.FrameBuffer).first(frameLength)));
  if (IsUnanswered(unit)) {
    platform::Sleep(UnansweredPauseMs);
    return Success;
  }
  // The PORT module reports the reply's length word, which does not count itself. Should it deliver less, no byte of
  // the request may pass for one of the reply.
  std::fill(unit.FrameBuffer.begin(), unit.FrameBuffer.end(), 0);
  ByteView counted;
  ZT_TRY(MessageReceive(unit.PortProxy, MessageRoom(unit), counted));
  return BareReplyCheck(unit, static_cast<uint32_t>(counted.size()) + 1);
}

Result PlainRawSendReceive(CompatUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (length < 0) return UNIT_E_SIZE;
  ZT_TRY(unit.OpenCheck());
  ZT_TRY(HeadedSend(unit, BytesAt(data, length)));
  ByteView message;
  ZT_TRY(MessageReceive(unit.PortProxy, MessageRoom(unit), message));
  replyLength = PlainMessageSizeMax;
  return RawReplyDeliver(message, replyLength, reply);
}

Result PlainOpen2(CompatUnit& unit, OpenParameter& parameter) {
  return SeriesOpen(unit, parameter, model::IsVOrWSeries);
}
Result PlainOpen3(CompatUnit& unit, OpenParameter& parameter) { return SeriesOpen(unit, parameter, model::IsTSeries); }

Result PlainFrameFinish2(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  HeaderMake3Call(unit, area.FrameDataLength);
  SerialStamp(unit, area.FrameCommandOffset);
  unit.Pending.RequestCommandEx = unit.FrameBuffer[area.FrameCommandOffset];
  return FooterAppend(unit, area, frameLength);
}

Result PlainSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return PlainSendReceiveOnce2(unit, replyOffset, frameLength); };
  const Result result = Resend(unit, frameLength, attempt, [&](Result failure, bool last) {
    if (!EndCodeMatch(failure, EndCode::HandshakeRequired)) return TransferFaultRetries(failure);
    if (!last) {
      const RecoveryScope recovery(unit);
      RelayedAccessHandshake(unit, PlainRequestExchange);
    }
    return true;
  });
  return UnlessCancelled(unit, result);
}

Result PlainSendReceiveOnce2(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return MessageExchange(unit, replyOffset, frameLength, [](const ReplyEcho&) { return true; });
}

Result PlainSendReceiveOnce3(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto echoes = [&](const ReplyEcho& echo) { return echo.MainCode(unit.Pending.RequestCommand); };
  ZT_TRY(MessageExchange(unit, replyOffset, frameLength, echoes));
  if ((unit.Pending.RequestCommandEx & NoReplyBit) != 0) platform::Sleep(UnansweredPauseMs);
  return Success;
}

Result PlainHeaderMakeNetworkTest(CompatUnit& unit, uint8_t value, uint32_t dataLength) {
  const PlainNetworkTestParameter parameter{&unit.OpenParameterCopy, dataLength, unit.FrameBuffer.data(), value};
  return unit.HeaderProxy.HeaderMakeNetworkTest(&parameter);
}

}  // namespace ztunit

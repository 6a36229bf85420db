#include "routes/links/usb.h"

#include "platform/clock.h"
#include "protocol/compat/identification.h"
#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/families/cpu_type_check.h"
#include "protocol/finishing.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/finishers.h"
#include "protocol/main/link/handshake.h"
#include "protocol/main/link/open.h"
#include "protocol/main/session/encryption.h"
#include "protocol/serial_line.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t MessageSizeMax = 2048;
constexpr uint32_t UnansweredPauseMs = 50;

// A link check's reply is of use as soon as it reaches the end of the fields that are read.
constexpr size_t StatusEnd = LinkCheckReply::Size - DleMarkSize;
constexpr size_t ChallengeEnd = LinkCheckReply::ExtendedSize - DleMarkSize;

Result FrameReceive(MainUnit& unit, ByteView& frame) {
  ZT_TRY(MessageReceive(unit.PortProxy, ByteSpan(unit.FrameBuffer).first(MessageSizeMax), frame));
  return Holds(frame, DleMarkSize, DleFooterSize) ? DleSumCheck(frame) : UNIT_E_REPLY_INVALID;
}

Result ReplyReceive(MainUnit& unit, uint32_t kindOffset, uint32_t replyOffset) {
  const auto receive = [&](ByteView& body) {
    ByteView frame;
    ZT_TRY(FrameReceive(unit, frame));
    body = DleBody(frame);
    const bool whole = Holds(body, kindOffset, field::KindHeadSize) && Holds(body, replyOffset, field::Extension);
    return whole ? Success : UNIT_E_REPLY_INVALID;
  };
  ZT_TRY(ReplyAwait(unit, receive, [&](ByteView body) {
    return ReplyEcho{body, kindOffset, replyOffset}.Answers(unit.Pending);
  }));
  return SerialEndCodeResult(KindEndCode(unit, kindOffset));
}

}  // namespace

Result UsbUnit::LinkCheckSend(uint32_t room, ByteView& message) {
  ZT_TRY(OpenCheck());
  LinkCheckFrame frame(FallbackBaudRate);
  if (PassesThrough()) frame.Destination = frame.SpeedCode = 0;
  ZT_TRY(BytesSend(PortProxy, RecordBytes(frame)));
  ZT_TRY(MessageReceive(PortProxy, ByteSpan(FrameBuffer).first(room), message));
  return message.size() >= StatusEnd ? Success : UNIT_E_REPLY_INVALID;
}

Result UsbUnit::LinkCheck(LinkCheckReply& reply) {
  ByteView message;
  ZT_TRY(LinkCheckSend(LinkCheckReply::Size, message));
  reply = LinkCheckReply::Of(message);
  return Success;
}

Result UsbUnit::UsbLinkCheckEx(LinkCheckReply& reply) {
  ByteView message;
  ZT_TRY(LinkCheckSend(MessageSizeMax, message));
  reply = LinkCheckReply::Of(message);
  return !Challenges(reply.Status) || message.size() >= ChallengeEnd ? Success : UNIT_E_REPLY_INVALID;
}

Result UsbUnit::IdentifyBy(const LinkCheckReply& link, bool challenged) {
  if (model::IsHmiDevice(link.Status)) return Success;
  const bool asksForAccessCode = !challenged && !model::IsWSeries(link.Status);
  PortProxy.SendBufferAddFlagSet(asksForAccessCode ? 0 : 1);
  if (challenged) return ChallengeAnswer(*this, link);
  return asksForAccessCode ? AccessHandshake(*this) : Success;
}

Result UsbUnit::ReidentifyBy(const LinkCheckReply& link, bool challenged) {
  return challenged ? ChallengeAnswer(*this, link) : AccessHandshakeRepeat(*this);
}

Result UsbUnit::StationGreet() {
  LinkCheckReply link;
  ZT_TRY(UsbLinkCheckEx(link));
  ZT_TRY(TargetCheck(link.Status));
  const RouteScope ownStation(*this, Route::OwnStation());
  return Identify(link);
}

Result UsbUnit::Open(OpenParameter* parameter) {
  ZT_TRY(OpenParameterTake(*this, *parameter));
  ZT_TRY(ZTCommunicationUNITSerial::Open(&PortOpenParameter));
  return CloseOnFailure(StationGreet());
}

// The USB transport takes a time-out only when it opens.
Result UsbUnit::TimeOutChangeCall(uint32_t timeout) {
  ZT_TRY(OpenCheck());
  OpenParameter parameter = PortOpenParameter;
  parameter.TimeOut = timeout;
  ZT_TRY(PortProxy.Close());
  return PortProxy.Open(&parameter);
}

Result UsbUnit::MessageExchange(uint32_t replyOffset, uint32_t frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(*this, kindOffset));
  ReplyEnd = 0;
  ZT_TRY(PortProxy.DataSend(FrameBuffer.data(), frameLength));
  if ((Pending.RequestCode & NoReplyBit) == 0) return ReplyReceive(*this, kindOffset, replyOffset);
  platform::Sleep(UnansweredPauseMs);
  return Success;
}

Result UsbUnit::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  ZT_TRY(MessageExchange(replyOffset, frameLength));
  return ReplyEnd == 0 ? Success : EncryptedResponseCheck(*this);
}

Result UsbUnit::Tries(uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return SendReceiveOnce(replyOffset, frameLength); };
  return Resend(*this, frameLength, attempt, [&](Result failure, bool last) {
    if (last) return false;
    if (!EndCodeMatch(failure, EndCode::HandshakeRequired))
      return TransferFaultRetries(failure) || BusyRetries(failure);
    // Whether this works shows in the next try.
    const RecoveryScope recovery(*this);
    LinkCheckReply link;
    if (UsbLinkCheckEx(link) == Success) Reidentify(link);
    return true;
  });
}

Result UsbUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(*this, SecurityKeyRecover(*this, Tries(replyOffset, frameLength), replyOffset));
}

// The handshake is repeated, the request is not.
Result UsbUnit::SendReceiveOnceRenegotiate(uint32_t replyOffset, uint32_t frameLength) {
  const Result result = SendReceiveOnce(replyOffset, frameLength);
  if (EndCodeMatch(result, EndCode::HandshakeRequired)) {
    const RouteScope ownStation(*this, Target.IsOwnStation() ? Target : Route::OwnStation());
    LinkCheckReply link;
    ZT_TRY(UsbLinkCheckEx(link));
    ZT_TRY(ReidentifyBy(link, Challenges(link.Status)));
  }
  return UnlessCancelled(*this, result);
}

Result UsbUnit::RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (length < 0 || replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(OpenCheck());
  ReplyEnd = 0;
  if (length > 0) ZT_TRY(PortProxy.DataSend(data, length));
  if (replyLength == 0) return Completed(*this, Success);

  ByteView frame;
  ZT_TRY(FrameReceive(*this, frame));
  ReplyEnd = static_cast<uint32_t>(DleBody(frame).size());
  return Completed(*this, RawReplyDeliver(frame, replyLength, reply));
}

Result UsbUnit::SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  const auto retries = [](const CompatUnit&, Result failure) { return TransferFaultRetries(failure); };
  return SpecialUnitDataTries(*this, retries, length, data, replyLength, reply);
}

bool ZTCommunicationUNITUsbPlcVn::PassesThrough() const { return IsOneOf(PortOpenParameter.TargetType, {100, 118}); }

bool ZTCommunicationUNITUsbPlcVn::Challenges(uint16_t status) const { return model::VSeriesChallenges(status); }

Result ZTCommunicationUNITUsbPlcVn::TargetCheck(uint16_t status) const {
  const auto accepted = [&] {
    if (PassesThrough()) return !model::IsUnrelayable(status);
    const bool vSeries = model::IsVSeries(status) && (status & 0xEF00) != 0x0600;
    switch (PortOpenParameter.TargetType) {
      case 22:
      case 29:
        return vSeries;
      case 41:
        return model::IsVF(status);
      case 4100:
        return model::IsWSeries(status);
      default:
        return vSeries || model::IsVF(status);
    }
  };
  return accepted() ? Success : UNIT_E_CPU_MISMATCH;
}

bool ZTCommunicationUNITUsbPlcTnToVn::Challenges(uint16_t status) const { return model::Challenges(status); }

Result ZTCommunicationUNITUsbPlcTnToVn::TargetCheck(uint16_t status) const {
  return model::IsTSeries(status) ? Success : OpenCpuTypeCheckVF(*this, status);
}

}  // namespace ztunit

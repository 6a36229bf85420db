// The main layer's exchanges on the serial DLE link.
#include "protocol/main/link/exchanges.h"

#include <algorithm>

#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/main/link/handshake.h"
#include "protocol/main/link/open.h"
#include "protocol/main/session/encryption.h"
#include "protocol/main/session/security_key.h"
#include "protocol/models.h"
#include "protocol/serial_line.h"

namespace ztunit {
namespace {

// Takes whatever has arrived with each receive, and keeps the bytes behind one frame for the next.
class FrameStream {
 public:
  explicit FrameStream(PortModule port) : port_(port) {}

  Result Receive(ByteSpan buffer, ByteView& frame) {
    DleDecoder decoder(buffer);
    while (!decoder.Complete()) {
      if (next_ == count_) ZT_TRY(Refill());
      ZT_TRY(decoder.Put(arrived_[next_++]));
    }
    frame = buffer.first(decoder.Size());
    return Success;
  }

 private:
  Result Refill() {
    // The PORT module then delivers up to the BufferSize with which it was opened.
    constexpr uint32_t AllThatHasArrived = 0xFFFFFFFF;
    next_ = 0;
    count_ = AllThatHasArrived;
    ZT_TRY(port_.DataReceive(arrived_, &count_));
    return InRange(count_, 1, sizeof arrived_) ? Success : UNIT_E_REPLY_INVALID;
  }

  PortModule port_;
  uint32_t next_ = 0;
  uint32_t count_ = 0;
  uint8_t arrived_[MainUnit::FrameBufferSize];
};

Result ReplyReceive(MainUnit& unit, uint32_t kindOffset, uint32_t replyOffset) {
  FrameStream stream(unit.PortProxy);
  const auto receive = [&](ByteView& body) {
    ByteView frame;
    ZT_TRY(stream.Receive(unit.FrameBuffer, frame));
    body = DleBody(frame);
    ZT_TRY(LengthWordCheck(body, kindOffset));
    return DleSumCheck(frame);
  };
  ZT_TRY(ReplyAwait(unit, receive, [&](ByteView body) {
    return ReplyEcho{body, kindOffset, replyOffset}.Answers(unit.Pending);
  }));
  return SerialEndCodeResult(KindEndCode(unit, kindOffset));
}

// Starts the link afresh. Whether that worked shows in the next try.
void LinkRecover(MainUnit& unit) {
  unit.PortProxy.Close();
  if (IsMultidrop(unit.PortOpenParameter)) return;
  LinkCheckReply link;
  if (LineReopen(unit, link) != Success) return;
  const RecoveryScope recovery(unit);
  model::Challenges(link.Status) ? ChallengeAnswer(unit, link) : AccessHandshakeRepeat(unit);
}

}  // namespace

Result DleFrameExchange(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  unit.ReplyEnd = 0;
  return LineTurn(unit.PortProxy, [&] {
    ZT_TRY(unit.PortProxy.DataSend(unit.FrameBuffer.data(), frameLength));
    return (unit.Pending.RequestCode & NoReplyBit) != 0 ? Success : ReplyReceive(unit, kindOffset, replyOffset);
  });
}

Result MainUnit::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  ZT_TRY(DleFrameExchange(*this, replyOffset, frameLength));
  return ReplyEnd == 0 ? Success : EncryptedResponseCheck(*this);
}

Result LineReopen(MainUnit& unit, LinkCheckReply& link) {
  const Result negotiated = BaudRateNegotiate(unit, link);
  if (negotiated != Success) unit.PortProxy.Open(&unit.PortOpenParameter);
  return negotiated;
}

Result DleFrameTries(MainUnit& unit, LinkRecovery recover, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return unit.SendReceiveOnce(replyOffset, frameLength); };
  // The last try that goes on is followed by the restore, but by no wait.
  return Resend(unit, frameLength, attempt, [&](Result failure, bool last) {
    if (!LineFaultRetries(unit, failure, !last) && !BusyRetries(failure, !last) &&
        !EndCodeMatch(failure, EndCode::HandshakeRequired)) {
      return false;
    }
    if (!last && failure != UNIT_E_REPLY_SUM) recover(unit);
    unit.PortProxy.RetryCountWrite(0);
    return true;
  });
}

Result MainUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const Result result = DleFrameTries(*this, LinkRecover, replyOffset, frameLength);
  return UnlessCancelled(*this, SecurityKeyRecover(*this, result, replyOffset));
}

Result SecurityKeyRecover(MainUnit& unit, Result result, uint32_t replyOffset) {
  return EndCodeMatch(result, EndCode::SecurityKeyRequired) ? SecurityKeyRetrySend(unit, replyOffset) : result;
}

// The handshake is repeated, the request is not.
Result MainUnit::SendReceiveOnceRenegotiate(uint32_t replyOffset, uint32_t frameLength) {
  const Result result = SendReceiveOnce(replyOffset, frameLength);
  if (EndCodeMatch(result, EndCode::HandshakeRequired) && !Target.IsOwnStation()) {
    const RouteScope ownStation(*this, Route::OwnStation());
    ZT_TRY(AccessHandshakeRepeat(*this));
  }
  return UnlessCancelled(*this, result);
}

// A reply that stays in FrameBuffer is taken whole, so that a host whose room is too small learns the room it needs.
Result MainUnit::GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (replyLength > 0 && reply == FrameBuffer.data()) replyLength = static_cast<int32_t>(BufferSize());
  ZT_TRY(RawSendReceive(length, data, replyLength, reply));
  return replyLength > 0 ? DleSumCheck(BytesAt(reply, replyLength)) : Success;
}

Result SpecialUnitDataTries(MainUnit& unit, FailureTest retries, int32_t length, const void* data, int32_t& replyLength,
                            void* reply) {
  if (length < 0) return UNIT_E_SIZE;
  const int32_t room = replyLength;
  const auto attempt = [&] {
    replyLength = room;
    ZT_TRY(unit.RawSendReceive(length, data, replyLength, reply));
    if (replyLength == 0) return Success;
    // The host is handed the data without the sum, so the sum is checked here.
    ZT_TRY(DleSumCheck(BytesAt(reply, replyLength)));
    return EncryptedResponseCheck(unit);
  };
  // No wait follows the last try.
  return Resend(unit, length, attempt, [&](Result failure, bool last) { return !last && retries(unit, failure); });
}

Result MainUnit::SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  return SpecialUnitDataTries(*this, SilenceRetries, length, data, replyLength, reply);
}

}  // namespace ztunit

#include "protocol/main/relay.h"

#include <algorithm>

#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/main/main_unit.h"
#include "protocol/open_parameter.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

template <class Finisher>
Result RelayExchange(MainUnit& unit, Command command, Finisher finisher, int32_t length, const void* data,
                     int32_t* replyLength, void* reply) {
  if (length < 0 || *replyLength < 0) return UNIT_E_SIZE;
  Request request(unit, command);
  ZT_TRY(request.Check());
  if (length > 0) {
    request.Bytes(BytesAt(data, length));
    ZT_TRY(request.Finish(finisher));
  }

  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  const int32_t room = *replyLength;
  const int64_t dataAt = int64_t{request.ReplyOffset()} + field::Data;
  const int64_t envelope = dataAt + request.Area().FrameFooterSize;
  auto received = static_cast<int32_t>(room > 0 ? std::min<int64_t>(room + envelope, INT32_MAX) : 0);
  uint8_t* const frame = unit.FrameBuffer.data();
  const Result result = unit.GeneralReplyCheck(request.FrameLength(), frame, received, frame);
  const int64_t size = received - envelope;
  if (room > 0 && result == UNIT_E_SIZE) *replyLength = static_cast<int32_t>(std::max<int64_t>(size, 0));
  ZT_TRY(result);

  if (room > 0) {
    if (!InRange(received, kindOffset + field::KindHeadSize, unit.BufferSize())) return UNIT_E_REPLY_INVALID;
    ZT_TRY(EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, kindOffset)));
    if (size < 0) return UNIT_E_REPLY_INVALID;
    *replyLength = static_cast<int32_t>(size);
    if (size > room) return UNIT_E_SIZE;
    std::copy_n(frame + dataAt, size, static_cast<uint8_t*>(reply));
  }
  return Completed(unit, unit.CancelCheck());
}

auto GeneralFinisher(MainUnit& unit) {
  return [&unit](const RequestArea& area, uint32_t& frameLength) { return unit.GeneralFrameFinish(area, frameLength); };
}

Command RequestTypeOf(const MainUnit& unit) {
  return {static_cast<uint8_t>(unit.Relay.RequestType), static_cast<uint8_t>(unit.Relay.RequestSubType)};
}

// A link that connects around each exchange releases the password on a connection of its own.
Result PasswordRelease(MainUnit& unit, uint8_t& sequence) {
  if (unit.PortOpenParameter.ConnectionType != connection::PerExchange) return unit.RemotePasswordRelease(sequence);
  ZT_TRY(unit.TransportDisconnect());
  ZT_TRY(unit.TransportConnect());
  const Result released = unit.RemotePasswordRelease(sequence);
  return FirstFailure(released, unit.TransportDisconnect());
}

}  // namespace

Result MotionDataSendReceiveCommand(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                    void* reply) {
  return RelayExchange(unit, command::MotionData, GeneralFinisher(unit), length, data, replyLength, reply);
}

Result GeneralControllerDataSendReceiveBody(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                            void* reply) {
  return RelayExchange(unit, RequestTypeOf(unit), GeneralFinisher(unit), length, data, replyLength, reply);
}

Result GeneralControllerDataSendReceive2Body(MainUnit& unit, int32_t length, const void* data, int32_t* replyLength,
                                             void* reply) {
  const auto finisher = [&](const RequestArea& area, uint32_t& frameLength) {
    return unit.FrameFinishGeneral(unit.Relay.RequestType2, unit.Relay.RequestSubType2, area, frameLength);
  };
  return RelayExchange(unit, RequestTypeOf(unit), finisher, length, data, replyLength, reply);
}

Result RelayWithPasswordRecovery(MainUnit& unit, decltype(GeneralControllerDataSendReceiveBody)& body,
                                 uint8_t& sequence, int32_t length, const void* data, int32_t* replyLength,
                                 void* reply) {
  const Result result = body(unit, length, data, replyLength, reply);
  if (!EndCodeMatch(result, EndCode::RemotePasswordLocked) && !EndCodeMatch(result, EndCode::RelayPasswordLocked)) {
    return result;
  }
  ZT_TRY(PasswordRelease(unit, sequence));
  return body(unit, length, data, replyLength, reply);
}

// The release is given the compatible layer's sequence byte, not the one in the main layer's frames.
Result MainUnit::GeneralControllerDataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  return RelayWithPasswordRecovery(*this, GeneralControllerDataSendReceiveBody, EtherSerial, length, data, replyLength,
                                   reply);
}

Result MainUnit::SetRequestType(uint32_t type, uint32_t subType) {
  Relay.RequestType = type;
  Relay.RequestSubType = subType;
  return Success;
}

Result ApplicationTypeSet(MainUnit& unit, uint32_t type, uint32_t subType) {
  unit.Relay.RequestType2 = type;
  unit.Relay.RequestSubType2 = subType;
  return Success;
}

}  // namespace ztunit

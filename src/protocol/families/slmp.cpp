#include "protocol/families/slmp.h"

#include "protocol/main/diagnostics/ether_tests.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

// Both commands end with the counted message, and their replies have it in the same place.
Result MessageExchange(MainUnit& unit, Request& request, SlmpPath path, int32_t length, const void* message,
                       uint32_t* replyLength, void* reply) {
  if (length < 1) return UNIT_E_SIZE;
  const uint32_t lengthAt = request.Length();
  const bool replyWanted = *replyLength != 0;
  request.U16(length).Bytes(BytesAt(message, length));
  if (!replyWanted) request.NoReply();
  ZT_TRY(request.Exchange(
      [&](const RequestArea& area, uint32_t& frameLength) { return unit.SLMPRelaySend(path, area, frameLength); }));

  if (replyWanted) {
    Reader reader = request.Reply();
    const ByteView answer = reader.Bytes(reader.At(lengthAt).U16());
    ZT_TRY(reader.Check());
    *replyLength = static_cast<uint32_t>(answer.size());
    if (reply != nullptr) std::copy(answer.begin(), answer.end(), static_cast<uint8_t*>(reply));
  }
  return unit.CancelCheck();
}

}  // namespace

Result SLMPDataSendReceiveCommand(MainUnit& unit, SlmpPath path, int32_t length, const void* message,
                                  uint32_t* replyLength, void* reply) {
  Request request(unit, command::SLMPData);
  return MessageExchange(unit, request, path, length, message, replyLength, reply);
}

Result SLMPRelayDataSendReceiveCommand(MainUnit& unit, SlmpPath path, uint32_t firstValue, const char* address,
                                       uint16_t secondValue, int32_t length, const void* message, uint32_t* replyLength,
                                       void* reply) {
  uint32_t destination = 0;
  ZT_TRY(IPAddressTextParse(address, destination));
  Request request(unit, command::SLMPRelayData);
  request.U32(firstValue).U32(destination).U16(secondValue);
  return MessageExchange(unit, request, path, length, message, replyLength, reply);
}

Result SLMPDataSendReceiveTn(MainUnit& unit, int32_t channel, int32_t length, const void* message,
                             uint32_t* replyLength, void* reply) {
  return AtSLMPChannel(unit, channel, [&](SlmpPath path) {
    return SLMPDataSendReceiveCommand(unit, path, length, message, replyLength, reply);
  });
}

Result SLMPRelayDataSendReceiveTn(MainUnit& unit, int32_t channel, uint32_t firstValue, const char* address,
                                  uint16_t secondValue, int32_t length, const void* message, uint32_t* replyLength,
                                  void* reply) {
  return AtSLMPChannel(unit, channel, [&](SlmpPath path) {
    return SLMPRelayDataSendReceiveCommand(unit, path, firstValue, address, secondValue, length, message, replyLength,
                                           reply);
  });
}

}  // namespace ztunit

#include "routes/links/xnet.h"

#include <algorithm>
#include <string>

#include "protocol/end_codes.h"
#include "protocol/main/link/open.h"
#include "protocol/open_parameter.h"

namespace ztunit {
namespace {

constexpr Command VnYSendCommand{0x14, 0x0E};
constexpr uint16_t ChannelSendCommand = 0x3400;

// Units of other programs open the same names.
std::string SendMutexName(const OpenParameter& parameter, size_t channel) {
  const auto part = [](size_t number) { return '_' + std::to_string(static_cast<int32_t>(number)); };
  return "ZTCommunicationUNITXnetk_SEND" + part(parameter.ConnectionType) + part(parameter.ConnectionNumber) +
         part(channel);
}

// Up to 15 seconds, the board is left to its own time-out.
uint32_t ChannelTimeoutSeconds(uint32_t timeoutMs) {
  return timeoutMs <= 15'000 ? 0 : std::min<uint32_t>(timeoutMs / 1000, 360);
}

}  // namespace

bool ZTCommunicationUNITXnetVn::ReachesGroups() const {
  return (Target.NetworkNumber == 0 && PortOpenParameter.TargetType == CpuIoTargetType) || Base::ReachesGroups();
}

Result ZTCommunicationUNITXnetVn::VnYSendExist(uint32_t value, uint32_t channel, int32_t count, const uint16_t* words) {
  ZT_TRY(OpenCheck());
  return VnYSendExecute({value, channel, count, words, true});
}

Result ZTCommunicationUNITXnetVn::VnYSendNone(uint32_t value, uint32_t channel, int32_t count, const uint16_t* words) {
  ZT_TRY(OpenCheck());
  return VnYSendExecute({value, channel, count, words, false});
}

Result ZTCommunicationUNITXnetVn::TransientSend::WordsPut(Writer& request) const {
  if (!InRange(Count, 0, UINT16_MAX)) return UNIT_E_SIZE;
  return request.U16(Count).Bytes(WordsAt(Words, Count)).Check();
}

Result ZTCommunicationUNITXnetVn::VnYSendExecute(const TransientSend& send) {
  uint32_t commandOffset = 0;
  ZT_TRY(HeaderProxy.HeaderSizeGetVnYSend(commandOffset));
  Writer frame(FrameBuffer);
  frame.Zeros(commandOffset).U8(VnYSendCommand.Main | (send.Acknowledged ? 0 : NoReplyBit)).U8(VnYSendCommand.Sub);
  ZT_TRY(send.WordsPut(frame.U32(0).U16(3).U16(10)));
  HeaderProxy.HeaderMakeVnYSend(FrameBuffer.data(), frame.Length() - commandOffset, Target.NetworkNumber,
                                Target.StationNumber, send.Value, send.Channel);

  ZT_TRY(DriverSend(frame.Length()));
  if (!send.Acknowledged) return Success;
  ZT_TRY(DriverReceive(BufferSize(), commandOffset + field::CompatEndCode));
  ZT_TRY(EndCodeResult(ENDCODE_BASE_COMPAT, LoadU16(FrameBuffer, commandOffset + field::CompatEndCode)));
  return CancelCheck();
}

// Another station's limits, and what its controller's record lowered, last until an Open with another record. The
// smaller board's own limits are those for another station already.
Result ZTCommunicationUNITXnetVn::Open(OpenParameter* parameter) {
  SmallRequestsSettle(*this, IsOtherStation(*parameter));
  return BoardUnit::Open(parameter);
}

// The mutexes stay until Close, even when the rest fails.
Result ZTCommunicationUNITXnetkVn::Open(OpenParameter* parameter) {
  SendMutex = {};
  ChannelMutexes mutexes;
  for (size_t channel = 1; platform::NamedMutex & mutex : mutexes) {
    mutex = platform::NamedMutexOpen(SendMutexName(*parameter, channel++));
    if (!mutex) return UNIT_E_OUT_OF_MEMORY;
  }
  SendMutex = std::move(mutexes);
  return ZTCommunicationUNITXnetpVn::Open(parameter);
}

Result ZTCommunicationUNITXnetkVn::Close() {
  SendMutex = {};
  return ZTCommunicationUNITXnetpVn::Close();
}

// The board answers both kinds of send.
Result ZTCommunicationUNITXnetkVn::VnYSendExecute(const TransientSend& send) {
  Writer record = RecordBegin(ChannelSendCommand);
  record.U16(send.Acknowledged).U16(0).U16(send.Channel).U16(send.Value);
  record.U16(PortOpenParameter.NetworkNumber).U16(PortOpenParameter.StationNumber).U16(0).U16(3);
  ZT_TRY(send.WordsPut(record.U16(ChannelTimeoutSeconds(PortOpenParameter.TimeOut))));
  if (!InRange(send.Channel, 1, SendMutex.size())) return UNIT_E_TARGET;

  platform::ZTMutexLock channel(SendMutex[send.Channel - 1].get());
  if (!channel.Lock(platform::WaitForever)) return UNIT_E_MUTEX_WAIT;
  return RecordExchange(record, 0, ENDCODE_BASE_XNETK);
}

}  // namespace ztunit

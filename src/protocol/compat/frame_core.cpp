// The compatible layer's frames and exchanges on the serial DLE link.
#include "protocol/compat/frame_core.h"

#include <algorithm>

#include "protocol/compat/identification.h"
#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/serial_line.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// What follows the header in both finishers.
Result FrameComplete(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  SerialStamp(unit, area.FrameCommandOffset);
  ZT_TRY(FooterAppend(unit, area, frameLength));
  unit.Pending.RequestCommand = unit.FrameBuffer[area.FrameCommandOffset];
  return DleDouble(unit.FrameBuffer, area.End(), frameLength);
}

Result ReplyOffsetGet(CompatUnit& unit, uint32_t& offset) { return unit.HeaderProxy.HeaderSizeGet1(offset); }

Result ReplyReceive(CompatUnit& unit) {
  uint32_t offset = 0;
  const auto receive = [&](ByteView& body) {
    ByteView frame;
    ZT_TRY(DleFrameReceive(unit.PortProxy, unit.FrameBuffer, frame));
    ZT_TRY(ReplyOffsetGet(unit, offset));
    body = DleBody(frame);
    ZT_TRY(LengthWordCheck(body, offset));
    return DleSumCheck(frame);
  };
  ZT_TRY(ReplyAwait(unit, receive, [&](ByteView body) {
    const ReplyEcho echo{body, offset, offset};
    return echo.Kind(unit.Pending.RequestCommand) && echo.Serial(unit.Pending.FrameSerial);
  }));
  return EndCodeResult(ENDCODE_BASE_COMPAT, LoadU16(unit.FrameBuffer, offset + field::CompatEndCode));
}

Result HandshakeRepeat(CompatUnit& unit) {
  const Restore<bool> recovering(unit.Recovering, true);
  const RouteScope route(unit, unit.Target.IsOwnStation() ? unit.Target : Route::OwnStation());
  ModelReport report;
  ZT_TRY(CpuModelRead(unit, ModelReadFull, report));
  unit.Model.CpuType = report.CpuType;
  unit.Model.HandshakeValue = report.HandshakeValue;
  return unit.AccessCodeSend();
}

}  // namespace

Result CompatUnit::CommandOffsetGet(CommandOffsets& offsets) {
  uint32_t size = 0;
  ZT_TRY(HeaderProxy.HeaderSizeGet1(size));
  offsets = {size, size};
  return Success;
}

void HeaderMake3Call(CompatUnit& unit, uint32_t dataLength) {
  constexpr uint32_t HeaderFlag = 0;
  const Route& route = unit.Target;
  unit.HeaderProxy.HeaderMake3(route.NetworkNumber, route.StationNumber, route.ModuleStationNumber,
                               route.ModuleIoNumber, HeaderFlag, dataLength, unit.FrameBuffer.data());
}

Result CompatUnit::HeaderMakeNetworkTestCall(uint8_t value, uint32_t dataLength) {
  const NetworkTestHeaderParameter parameter{value, Target.NetworkNumber, Target.StationNumber, dataLength,
                                             FrameBuffer.data()};
  return HeaderProxy.HeaderMakeNetworkTest(&parameter);
}

Result CompatUnit::FooterMake1Call(uint32_t commandOffset, uint32_t dataLength) {
  const uint32_t end = commandOffset + dataLength;
  HeaderProxy.FooterMake1(FrameBuffer.data(), end, FrameBuffer.data() + end);
  return Success;
}

Result CompatUnit::FrameFinish(const RequestArea& area, uint32_t& frameLength) {
  HeaderMake3Call(*this, area.FrameDataLength);
  return FrameComplete(*this, area, frameLength);
}

Result CompatUnit::FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(HeaderMakeNetworkTestCall(value, area.FrameDataLength));
  return FrameComplete(*this, area, frameLength);
}

Result CompatUnit::SendReceiveOnce(uint32_t /*replyOffset*/, uint32_t frameLength) {
  return LineTurn(PortProxy, [&] {
    ZT_TRY(PortProxy.DataSend(FrameBuffer.data(), frameLength));
    return (Pending.RequestCommand & NoReplyBit) != 0 ? Success : ReplyReceive(*this);
  });
}

Result LineExchange(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return unit.SendReceiveOnce(replyOffset, frameLength); };
  return Resend(unit, frameLength, attempt, [&](Result failure, bool /*last*/) {
    if (!LineFaultRetries(unit, failure)) return false;
    unit.PortProxy.RetryCountWrite(0);
    return true;
  });
}

// A controller that asks for the handshake again gets it, but the request is left to the host to repeat.
Result CompatUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const Result result = LineExchange(*this, replyOffset, frameLength);
  if (EndCodeMatch(result, EndCode::HandshakeRequired) && !Recovering) {
    const Result repeated = HandshakeRepeat(*this);
    ReplyEnd = 0;
    return FirstFailure(repeated, result);
  }
  return UnlessCancelled(*this, result);
}

Result CompatUnit::RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (length < 0 || replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(OpenCheck());
  ReplyEnd = 0;
  LineFlagsRaise(PortProxy);
  ZT_TRY(ModemStatusCheck(PortProxy));
  Result result = length > 0 ? PortProxy.DataSend(data, length) : Success;
  // The flags stay raised for the call that fetches the reply.
  if (result == Success && replyLength == 0) return Completed(*this, Success);

  // The sum may stand behind the host's room, so that the host learns how much it needs.
  const uint32_t room = std::min(static_cast<uint32_t>(replyLength) + DleSumSize, BufferSize());
  ByteView frame;
  if (result == Success) result = DleFrameReceive(PortProxy, ByteSpan(FrameBuffer).first(room), frame);
  LineFlagsLower(PortProxy);
  ZT_TRY(result);
  ReplyEnd = static_cast<uint32_t>(DleBody(frame).size());
  return Completed(*this, RawReplyDeliver(frame, replyLength, reply));
}

Result CompatUnit::DataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  const auto attempt = [&] { return RawSendReceive(length, data, *replyLength, reply); };
  // No wait follows the last try.
  const auto again = [&](Result failure, bool last) { return !last && SilenceRetries(*this, failure); };
  return UnlessCancelled(*this, Retry(ExchangeTries, attempt, again));
}

}  // namespace ztunit

#include "protocol/compat/links/relayed_frame.h"

#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/serial_line.h"

namespace ztunit {
namespace {

Result ReplyReceive(CompatUnit& unit, uint32_t kindOffset, uint32_t replyOffset) {
  const auto receive = [&](ByteView& body) {
    ByteView frame;
    ZT_TRY(DleFrameReceive(unit.PortProxy, unit.FrameBuffer, frame));
    body = DleBody(frame);
    return DleSumCheck(frame);
  };
  const PendingRequest& pending = unit.Pending;
  ZT_TRY(ReplyAwait(unit, receive, [&](ByteView body) {
    const ReplyEcho echo{body, kindOffset, replyOffset};
    return echo.Kind(pending.RequestCommandEx) && echo.MainCode(pending.RequestCommand) &&
           echo.Serial(pending.FrameSerial);
  }));
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, kindOffset));
}

}  // namespace

Result RelayedFrameClose(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  SerialStamp(unit, area.FrameCommandOffset);
  ZT_TRY(FooterAppend(unit, area, frameLength));
  unit.Pending.Kept = false;
  unit.Pending.RequestCommand = unit.FrameBuffer[area.FrameCommandOffset];
  unit.Pending.RequestCommandEx = unit.FrameBuffer[kindOffset];
  return Success;
}

Result PlainConnectFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  const OpenParameter route = RoutedCopy(unit.OpenParameterCopy, unit.Target);
  const uint8_t headerKind = HeaderKindTake(unit, area.FrameCommandOffset);
  ZT_TRY(HeaderWrite(unit, &HeaderModule::HeaderMakeConnectVn, route, area.FrameDataLength, {headerKind}));
  return RelayedFrameClose(unit, area, frameLength);
}

Result CompatUnit::ConnectFrameFinish(const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(PlainConnectFrameFinish(*this, area, frameLength));
  return DleDouble(FrameBuffer, area.End(), frameLength);
}

Result CompatUnit::ConnectSendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(*this, kindOffset));
  return LineTurn(PortProxy, [&] {
    ZT_TRY(PortProxy.DataSend(FrameBuffer.data(), frameLength));
    return (Pending.RequestCommandEx & NoReplyBit) != 0 ? Success : ReplyReceive(*this, kindOffset, replyOffset);
  });
}

Result ConnectRequestExchange(CompatUnit& unit, Request& request) {
  ZT_TRY(request.Finish([&](const RequestArea& area, uint32_t& size) { return unit.ConnectFrameFinish(area, size); }));
  return unit.ConnectSendReceiveOnce(request.ReplyOffset(), request.FrameLength());
}

}  // namespace ztunit

#include "routes/links/ether_tn.h"

#include "protocol/finishing.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

using namespace ethernet;

Result PositionsGet(MainUnit& unit, CommandOffsets& offsets, EchoPositions& echo) {
  ZT_TRY(unit.OpenCheck());
  ZT_TRY(unit.CommandOffsetGet(offsets));
  echo.Command = offsets.Reply;
  return KindOffsetGet(unit, echo.Kind);
}

}  // namespace

Result EtherGeneralFrameFinishTn(MainUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(unit.HeaderMakeCall(area.FrameDataLength, kind::Request));
  return EtherFrameClose(unit, area, frameLength);
}

Result AddressedRawExchangeTn(MainUnit& unit, const RawExchange& exchange) {
  CommandOffsets offsets;
  EchoPositions echo;
  ZT_TRY(PositionsGet(unit, offsets, echo));
  return AddressedRawExchange(unit, unit.PortOpenParameter, exchange, &echo);
}

Result DirectRawExchangeTn(MainUnit& unit, const RawExchange& exchange) {
  CommandOffsets offsets;
  EchoPositions echo;
  ZT_TRY(PositionsGet(unit, offsets, echo));

  // The host may have built the frame itself, so what must come back is taken from its bytes.
  if (InRange(exchange.Length, 1, unit.BufferSize())) {
    Reader request(ByteView(unit.FrameBuffer).first(exchange.Length));
    unit.Pending.RequestCode = request.At(echo.Kind).U8();
    unit.Pending.RequestCommand = request.At(offsets.Request).U8();
    unit.Pending.FrameSerial = request.At(offsets.Request + field::Serial).U16();
  }
  return DirectRawExchange(unit, exchange, &echo);
}

}  // namespace ztunit

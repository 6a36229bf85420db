#include "routes/links/ether_direct.h"

#include "protocol/finishing.h"

namespace ztunit {

using namespace ethernet;

Result DirectConnectionConfirmation(CompatUnit& unit, DirectConnection& direct, OpenParameter* parameter,
                                    uint32_t* state, uint8_t* holderAddress, uint8_t* ownAddress) {
  // Its own Open and Close would close the host's unit under it and keep its claim without a release.
  if (unit.IsOpen()) return UNIT_E_NOT_SUPPORTED;
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(parameter));
  const Result result = [&] {
    const PasswordCheckPause pause(unit);
    DirectState found;
    ZT_TRY(direct.Check(found));
    *state = found.Connected;
    StoreU32(BytesAt(holderAddress, sizeof found.Holder), 0, found.Holder);
    StoreU32(BytesAt(ownAddress, sizeof found.OwnAddress), 0, found.OwnAddress);
    return Success;
  }();
  return FirstFailure(result, unit.ZTCommunicationUNITSerial::Close());
}

Result DirectReplyReceive(CompatUnit& unit, uint32_t replyOffset) {
  EchoPositions echo{.Command = replyOffset};
  ZT_TRY(KindOffsetGet(unit, echo.Kind));
  ZT_TRY(ReplyAwait(
      unit, [&](ByteView& frame) { return BroadcastReceive(unit, frame); },
      [&](ByteView frame) { return IsBroadcastReply(frame, echo, unit.Pending); }));
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, echo.Kind));
}

}  // namespace ztunit

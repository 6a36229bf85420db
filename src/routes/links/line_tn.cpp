#include "routes/links/line_tn.h"

#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/main/link/finishers.h"

namespace ztunit {

Result GeneralFrameFinishTn(MainUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  unit.Pending.Kept = false;
  ZT_TRY(unit.HeaderMakeCall(area.FrameDataLength, kind::Request));
  ZT_TRY(StampAndClose(unit, area, frameLength));
  return unit.FrameDouble(area, frameLength);
}

Result GeneralReplyCheckTn(MainUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply) {
  ZT_TRY(unit.OpenCheck());
  CommandOffsets offsets;
  ZT_TRY(unit.CommandOffsetGet(offsets));
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));

  const int32_t room = replyLength;
  bool foreign = false;
  const auto attempt = [&] {
    foreign = false;
    replyLength = room;
    ZT_TRY(unit.MainUnit::GeneralReplyCheck(length, data, replyLength, reply));
    const ReplyEcho echo{ByteView(unit.FrameBuffer).first(unit.ReplyEnd), kindOffset, offsets.Reply};
    foreign = room > 0 && !echo.Answers(unit.Pending);
    return foreign ? UNIT_E_REPLY_INVALID : Success;
  };
  const auto again = [&](Result failure, bool /*last*/) {
    return foreign || TransferFaultRetries(failure) || BusyRetries(failure) ||
           EndCodeMatch(failure, EndCode::HandshakeRequired);
  };
  return UnlessCancelled(unit, Resend(unit, length, attempt, again));
}

}  // namespace ztunit

#include "protocol/compat/links/bare_frame.h"

#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"

namespace ztunit {

Result ProbeAnswerTake(CompatUnit& unit, uint8_t answer) {
  constexpr uint8_t Expected = 0xA4;
  if (answer != Expected) return UNIT_E_CPU_MISMATCH;
  unit.LinkHeaderByte = answer;
  return Success;
}

Result BareHeaderMake(CompatUnit& unit, uint32_t dataLength) {
  const OpenParameter route = RoutedCopyKeepingModuleStation(unit.OpenParameterCopy, unit.Target);
  return HeaderWrite(unit, &HeaderModule::HeaderMake, route, dataLength);
}

Result BareFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(BareHeaderMake(unit, area.FrameDataLength));
  ZT_TRY(FooterMakeCall(unit, area.FrameCommandOffset, area.FrameDataLength));
  frameLength = area.End() + area.FrameFooterSize;
  return Success;
}

bool IsUnanswered(const CompatUnit& unit) {
  constexpr size_t MainCodeAt = 9;
  return (unit.FrameBuffer[MainCodeAt] & NoReplyBit) != 0;
}

Result BareReplyCheck(CompatUnit& unit, uint32_t sumAt) {
  const ByteView frame = unit.FrameBuffer;
  if (sumAt >= frame.size()) return UNIT_E_REPLY_INVALID;
  if (ByteSum(frame.first(sumAt)) != frame[sumAt]) return UNIT_E_REPLY_SUM;
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  if (!Holds(frame.first(sumAt), kindOffset, field::KindHeadSize)) return UNIT_E_REPLY_INVALID;
  unit.ReplyEnd = sumAt;
  return UnlessCancelled(unit, EndCodeResult(ENDCODE_BASE_LINK_A, KindEndCode(unit, kindOffset)));
}

}  // namespace ztunit

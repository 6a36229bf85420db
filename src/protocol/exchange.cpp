#include "protocol/exchange.h"

#include "platform/clock.h"

namespace ztunit {

Result SerialEndCodeResult(uint16_t endCode) {
  switch (static_cast<EndCode>(endCode)) {
    case EndCode::RelayPasswordLocked:
      return EndCodeResult(ENDCODE_BASE_MAIN, EndCode::RelayPasswordRefused);
    case EndCode::NetworkPasswordLocked:
      return EndCodeResult(ENDCODE_BASE_MAIN, EndCode::NetworkPasswordRefused);
    default:
      return EndCodeResult(ENDCODE_BASE_MAIN, endCode);
  }
}

Result RawReplyDeliver(ByteView frame, int32_t& replyLength, void* reply) {
  const int32_t room = replyLength;
  replyLength = static_cast<int32_t>(frame.size());
  if (reply == frame.data()) return Success;
  if (replyLength > room) return UNIT_E_SIZE;
  std::copy(frame.begin(), frame.end(), static_cast<uint8_t*>(reply));
  return Success;
}

namespace {

bool SilenceRetries(const CompatUnit& unit, Result failure, bool waits) {
  if (failure != UNIT_E_REPLY_INVALID || unit.WaitingCount == 0) return failure == UNIT_E_LINE_TIMEOUT;
  if (waits) platform::Sleep(unit.WaitingCount);
  return true;
}

}  // namespace

bool SilenceRetries(const CompatUnit& unit, Result failure) { return SilenceRetries(unit, failure, true); }

bool LineFaultRetries(const CompatUnit& unit, Result failure, bool waits) {
  return failure == UNIT_E_REPLY_SUM || SilenceRetries(unit, failure, waits);
}

bool TransferFaultRetries(Result failure) {
  return failure == UNIT_E_LINE_TIMEOUT || failure == UNIT_E_REPLY_SUM || failure == UNIT_E_LINE_8503 ||
         failure == UNIT_E_LINE_8504 || failure == UNIT_E_LINE_8505 || failure == UNIT_E_LINE_8507;
}

bool BusyRetries(Result failure, bool waits) {
  constexpr uint32_t BusyPauseMs = 50;
  if (!EndCodeMatch(failure, EndCode::Busy) && !EndCodeMatch(failure, EndCode::BusyLonger)) return false;
  if (waits) platform::Sleep(BusyPauseMs);
  return true;
}

}  // namespace ztunit

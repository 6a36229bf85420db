// The main layer's clock, whose year has a second byte.
#include "protocol/compat/clock.h"

#include "protocol/compat/remote.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

Result Command0104(MainUnit& unit, ClockData& clock) {
  Request request(unit, command::ClockDataRead2);
  ZT_TRY(request.Exchange());
  Reader reply = request.Reply();
  ClockData read = ClockGet(reply);
  read.Year |= reply.U8() << 8;
  ZT_TRY(reply.Check());
  clock = read;
  return Success;
}

Result Command1103(MainUnit& unit, const ClockData& clock) {
  constexpr uint8_t AllEightFields = 0xFF;
  Request request(unit, command::ClockDataWrite2);
  ClockPut(request.U8(AllEightFields), clock).U8(clock.Year >> 8);
  return GroupExchange(unit, request);
}

}  // namespace

Result MainUnit::ClockDataRead(ClockData* clock) {
  *clock = {};
  return Completed(*this, Command0104(*this, *clock));
}

Result MainUnit::ClockDataWrite(const ClockData* clock, uint16_t station, uint32_t module) {
  return ToGroup(*this, {station, module}, [&] { return Command1103(*this, *clock); });
}

Result MainUnit::ClockDataWrite2(const ClockData* clock, uint16_t station, int32_t network) {
  return ToGroup(*this, {station, static_cast<uint32_t>(network), NetworkBy::Number},
                 [&] { return Command1103(*this, *clock); });
}

Result MainUnit::LeapYearAdjust(int32_t flag) {
  if (!InRange(flag, 0, 1)) return UNIT_E_MODE;
  Files.LeapYearAdjustFlag = flag;
  return Completed(*this, Success);
}

}  // namespace ztunit

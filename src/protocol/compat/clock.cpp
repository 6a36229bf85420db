#include "protocol/compat/clock.h"

#include "protocol/compat/network_modules.h"
#include "protocol/compat/remote.h"

namespace ztunit {
namespace {

Result ClockDataWriteSend(CompatUnit& unit, const ClockData& clock) {
  constexpr uint8_t AllSevenFields = 0x7F;
  Request request(unit, command::ClockDataWrite);
  ClockPut(request.U8(AllSevenFields), clock);
  return GroupExchange(unit, request);
}

}  // namespace

ClockData ClockGet(Reader& reader) {
  const auto [year, month, day, hour, minute, second, dayOfWeek] = reader.Get<std::array<uint8_t, 7>>();
  return {year, month, day, dayOfWeek, hour, minute, second};
}

Writer& ClockPut(Writer& writer, const ClockData& clock) {
  writer.U8(clock.Year).U8(clock.Month).U8(clock.Day);
  return writer.U8(clock.Hour).U8(clock.Minute).U8(clock.Second).U8(clock.DayOfWeek);
}

Result CompatUnit::ClockDataRead(ClockData* clock) {
  *clock = {};
  Request request(*this, command::ClockDataRead);
  ZT_TRY(request.Exchange());
  Reader reply = request.CompatReply();
  *clock = ClockGet(reply);
  return Completed(*this, reply.Check());
}

Result CompatUnit::ClockDataWrite(const ClockData* clock, uint16_t station, uint32_t module) {
  // Here alone a bad module counts as a bad station.
  if (station != 0 && !InRange(module, 1, NetworkModuleSlots)) return UNIT_E_STATION;
  return ToGroup(*this, {station, module}, [&] { return ClockDataWriteSend(*this, *clock); });
}

}  // namespace ztunit

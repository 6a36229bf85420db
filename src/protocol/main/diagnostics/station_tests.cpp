#include "protocol/main/diagnostics/station_tests.h"

#include <algorithm>

#include "protocol/compat/network_tests.h"
#include "protocol/main/diagnostics/module_request.h"

namespace ztunit {
namespace {

uint8_t StationOf(uint32_t number) { return number == 0 ? station::Control : static_cast<uint8_t>(number); }

// Each test command is one of a pair: its own sub code for sub-mode 1, the next one for the others.
Result NetworkTestCommand(MainUnit& unit, Command command, uint32_t subMode, uint8_t station, ByteView bitmap = {}) {
  if (subMode != 1) ++command.Sub;
  ModuleRequest request(unit, command);
  request.U8(subMode == 2).U8(station).U16(0).Bytes(bitmap);
  return request.Exchange();
}

template <size_t Size>
std::array<uint8_t, Size> BitmapOf(ByteView stations, uint32_t first) {
  std::array<uint8_t, Size> bitmap{};
  for (const uint8_t station : stations) bitmap[(station - first) / 8] |= 1 << (station - first) % 8;
  return bitmap;
}

}  // namespace

Result StationTest::Make(uint32_t mode, const uint32_t* stations, int32_t count, uint32_t subMode,
                         uint32_t firstStation) {
  if (mode > ZT_LINK_TEST_GROUPS) return UNIT_E_STATION;
  if (mode != ZT_LINK_TEST_ALL) {
    const bool groups = mode == ZT_LINK_TEST_GROUPS;
    const uint32_t first = groups ? station::FirstGroup : firstStation;
    const uint32_t last = groups ? station::LastGroup : LastModuleStation;
    if (stations == nullptr || !InRange(count, 1, last - first + 1)) return UNIT_E_STATION;
    for (const uint32_t number : std::span(stations, count)) {
      if (!InRange(number, first, last) && (groups || number != station::Connected)) return UNIT_E_STATION;
      stations_.push_back(StationOf(number));
    }
  }
  mode_ = mode;
  subMode_ = subMode;
  return SubModeCheck(subMode);
}

void StationTest::OwnStationSet(uint8_t station) {
  std::replace(stations_.begin(), stations_.end(), station::Connected, StationOf(station));
}

Result StationTest::Send(MainUnit& unit, uint8_t hostStation) const {
  if (mode_ == ZT_LINK_TEST_ALL) return NetworkTestCommand(unit, command::NetworkTestAll, subMode_, 0);
  if (mode_ == ZT_LINK_TEST_GROUPS) {
    return NetworkTestCommand(unit, command::NetworkTestGroups, subMode_, 0,
                              BitmapOf<4>(stations_, station::FirstGroup));
  }
  const uint8_t first = stations_.front();
  if (stations_.size() > 1 || (first != station::Connected && first != hostStation)) {
    return NetworkTestCommand(unit, command::NetworkTestStations, subMode_, 0, BitmapOf<32>(stations_, 1));
  }
  if (first != station::Connected) unit.Target.StationNumber = first;
  return NetworkTestCommand(unit, command::NetworkTestStation, subMode_, unit.Target.StationNumber);
}

}  // namespace ztunit

#pragma once

#include <vector>

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// The highest station number of an XnetK or CCIEF network.
constexpr uint32_t LastModuleStation = 120;

// The link test that XnetK and CCIEF modules take as a command.
class StationTest {
 public:
  // Checks the host's arguments. A CCIEF network has a station 0, its master; an XnetK network begins at 1.
  Result Make(uint32_t mode, const uint32_t* stations, int32_t count, uint32_t subMode, uint32_t firstStation);

  // Names the station that 255 in the list stands for.
  void OwnStationSet(uint8_t station);

  // The route leads to the module; `hostStation` is the station that the host had addressed.
  Result Send(MainUnit& unit, uint8_t hostStation) const;

 private:
  uint32_t mode_ = 0;
  uint32_t subMode_ = 0;
  std::vector<uint8_t> stations_;
};

}  // namespace ztunit

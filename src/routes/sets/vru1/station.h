// The network test and the offline test of a VRU1 station.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result NetworkEnableCheckVRU1(MainUnit& unit, uint32_t entry, uint8_t& network, uint8_t& station);

// The second form leaves out the read of the result relays.
Result NetworkTestVRU1(MainUnit& unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode);
Result NetworkTestUnreadVRU1(MainUnit& unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode);

Result RemoteOfflineTestRegistVRU1(MainUnit& unit, uint32_t mode, uint32_t mask);
Result RemoteOfflineTestStatusReadVRU1(MainUnit& unit, uint16_t* state);

}  // namespace ztunit

// What the network tests of all layers share.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/compat/network_modules.h"
#include "protocol/units.h"

namespace ztunit {

// Tests that steer the route themselves run only from a CPU of the connected station.
Result ConnectedCpuCheck(const CompatUnit& unit);

inline Result ChannelCheck(uint32_t channel) {
  return InRange(channel, 1, NetworkModuleSlots) ? Success : UNIT_E_TARGET;
}
inline Result SubModeCheck(uint32_t subMode) { return subMode <= 2 ? Success : UNIT_E_NETWORK_TEST_MODE; }

// A test's time as the modules take it: tenfold, or "no limit" for what 32 bits do not hold.
constexpr uint32_t TestTimeScale(int32_t time) {
  return InRange(time, 0, UINT32_MAX / 10) ? static_cast<uint32_t>(time) * 10 : UINT32_MAX;
}

// CommunicationTest behind its check of the route.
Result CommunicationTestBody(CompatUnit& unit, int32_t network, uint32_t station, int32_t length, const void* data,
                             int32_t value, int32_t time, uint32_t* receivedLength, void* received);

// Hands a module's answer to the host, who may ask for its length alone.
void AnswerDeliver(ByteView answer, uint32_t* length, void* data);

}  // namespace ztunit

// The link to a relaying Hmi device on a serial line, which passes each command area on to its controller.
#pragma once

#include "protocol/link_check.h"

namespace ztunit {

// Writes the kind of the device into the record's ConnectionType and that of its controller into TargetType. A failure
// closes the unit, with the PORT module.
Result HmiOpen(CompatUnit& unit, OpenParameter& parameter);

// The time-outs that a relaying device can work with.
uint32_t HmiTimeoutClamp(uint32_t milliseconds);

// The status word with which a relaying device answers a link check.
constexpr uint16_t HmiStatus = 0xE340;

// The longest raw frame that every device passes on.
constexpr int32_t HmiRawLengthMax = 960;

Result HmiFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength);

// Tries the route's SendReceiveOnce, and agrees the speed anew after a time-out.
Result HmiSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);

struct HmiModel {
  uint16_t Code = 0;   // of the controller
  uint16_t Value = 0;  // of the device itself
};

// The model read that the device answers itself, through the exchange of the caller's medium.
using FrameExchange = Result (*)(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result HmiCpuModelRead(CompatUnit& unit, FrameExchange exchange, HmiModel& model);

}  // namespace ztunit

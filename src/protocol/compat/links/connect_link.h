// The connect serial link, for a route to install. Its frames are those of relayed_frame.h. No route of this module
// has its opens and exchanges.
#pragma once

#include "protocol/compat/links/relayed_frame.h"

namespace ztunit {

// To a V- or W-series CPU, to a T-series CPU, and to a serial communication module.
Result ConnectOpen(CompatUnit& unit, OpenParameter& parameter);
Result ConnectOpen2(CompatUnit& unit, OpenParameter& parameter);
Result ConnectOpenBaudDetect(CompatUnit& unit, OpenParameter& parameter);

// The exchanges that go with them, over the route's SendReceiveOnce. The first two start the link afresh between tries.
Result ConnectSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result ConnectSendReceive2(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result ConnectRetry(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// The PORT module's speed, and the one that the connected CPU reports, or 0 if it will not tell.
Result BaudRateRead(CompatUnit& unit, uint32_t* baudRate, uint32_t* cpuBaudRate);

}  // namespace ztunit

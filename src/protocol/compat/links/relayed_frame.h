// Frames whose header carries a relay command in front of the command area: those of the connect and Hmi links.
#pragma once

#include "protocol/request.h"

namespace ztunit {

// What follows the header in each of them, but for the doubling.
Result RelayedFrameClose(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength);

// The connect frame without the doubling.
Result PlainConnectFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength);

// Finishes and exchanges, once, a request that was begun with HeaderSizeGetConnectVn.
Result ConnectRequestExchange(CompatUnit& unit, Request& request);

}  // namespace ztunit

// The plain serial link, for a route to install: the PORT module carries whole messages, so there are no flags, no
// modem check and no doubling. No route of this module has it.
#pragma once

#include "protocol/compat/links/bare_frame.h"
#include "protocol/compat/links/relayed_frame.h"

namespace ztunit {

// The first generation, whose frames BareFrameFinish finishes.
Result PlainOpen(CompatUnit& unit, OpenParameter& parameter);
Result PlainRetry(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result PlainSendReceiveOnce(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
// `replyLength` only receives the reply's size: `reply` has room for PlainMessageSizeMax bytes.
constexpr uint32_t PlainMessageSizeMax = 2048;
Result PlainRawSendReceive(CompatUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply);

// The second generation, to a V- or W-series CPU and to a T-series CPU.
Result PlainOpen2(CompatUnit& unit, OpenParameter& parameter);
Result PlainOpen3(CompatUnit& unit, OpenParameter& parameter);

// Its frames behind the compatible header, and their exchange with and without retries.
Result PlainFrameFinish2(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength);
Result PlainSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result PlainSendReceiveOnce2(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// The exchange of a frame from PlainConnectFrameFinish.
Result PlainSendReceiveOnce3(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);

Result PlainHeaderMakeNetworkTest(CompatUnit& unit, uint8_t value, uint32_t dataLength);

}  // namespace ztunit

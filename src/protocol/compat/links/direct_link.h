// The direct serial link, for a route to install: it opens at the fallback speed with a one-byte probe and exchanges
// bare frames, which BareFrameFinish finishes. No route of this module has it.
#pragma once

#include "protocol/compat/links/bare_frame.h"

namespace ztunit {

// Leaves the agreed speed in the record.
Result DirectOpen(CompatUnit& unit, OpenParameter& parameter);

Result DirectSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result DirectSendReceiveOnce(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength);
Result DirectRawSendReceive(CompatUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply);

}  // namespace ztunit

// The encrypted session's framing. The request's side is MainUnit::APFooterFinish.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Checks and decrypts the reply in FrameBuffer, which must end at ReplyEnd, and lowers ReplyEnd and the frame's length
// word to the end of the plain data. Once per reply. Does nothing outside an encrypted session.
Result EncryptedResponseCheck(MainUnit& unit);

// A link may answer a cancel in the place of a reply that it has not yet checked and decrypted. For a step that reads
// such a reply all the same: does that, unless it has been done.
Result CancelledReplyOpen(MainUnit& unit);

// Keeps the room of the session's entries out of the per-request limits.
Result TrailerLimitsAdjust(MainUnit& unit);

// On a route that does not do that, a full reply with its entries outgrows one receive on Ethernet, and what a datagram
// has beyond the room is lost. Such a route gets the whole buffer for its receives.
void TrailerReceiveRoomMake(MainUnit& unit);

}  // namespace ztunit

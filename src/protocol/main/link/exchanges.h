// The parts of the main layer's exchanges that other links reuse.
#pragma once

#include "protocol/link_check.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// All of SendReceiveOnce but the check of the session's entries. Success with ReplyEnd 0 means that no reply was due.
Result DleFrameExchange(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// All of SendReceive but the security key and the cancel. `recover` starts the link afresh between two tries.
using LinkRecovery = void (*)(MainUnit& unit);
Result DleFrameTries(MainUnit& unit, LinkRecovery recover, uint32_t replyOffset, uint32_t frameLength);

// Opens the closed PORT module at a speed that is agreed anew. When that fails, it is opened as it was before.
Result LineReopen(MainUnit& unit, LinkCheckReply& link);

// Ends a SendReceive: a request refused for want of the security key is sent again with it.
Result SecurityKeyRecover(MainUnit& unit, Result result, uint32_t replyOffset);

// SpecialUnitDataExchange, with the failures that the link finds worth another try.
using FailureTest = bool (*)(const CompatUnit& unit, Result failure);
Result SpecialUnitDataTries(MainUnit& unit, FailureTest retries, int32_t length, const void* data, int32_t& replyLength,
                            void* reply);

}  // namespace ztunit

// The parts of the main layer's exchanges that other links reuse.
#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// All of SendReceiveOnce but the check of the session's entries. Success with ReplyEnd 0 means that no reply was due.
Result DleFrameExchange(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// Ends a SendReceive: a request refused for want of the security key is sent again with it.
Result SecurityKeyRecover(MainUnit& unit, Result result, uint32_t replyOffset);

// SpecialUnitDataExchange, with the failures that the link finds worth another try.
using FailureTest = bool (*)(const CompatUnit& unit, Result failure);
Result SpecialUnitDataTries(MainUnit& unit, FailureTest retries, int32_t length, const void* data, int32_t& replyLength,
                            void* reply);

}  // namespace ztunit

// How the main layer learns who the controller is and proves itself to it. The handshakes are for the connected
// station, which the caller addresses, and get one try without recoveries, because a recovery sends them itself.
#pragma once

#include "protocol/link_check.h"
#include "protocol/main/main_unit.h"
#include "protocol/model_read.h"

namespace ztunit {

Result CpuModelReadEx(MainUnit& unit, uint32_t option, ModelReport& report);
// Without retries and recoveries, so that a recovery can use it.
Result CpuModelReadExOnce(MainUnit& unit, uint32_t option, ModelReport& report);

// The model read and the access code of a recovery.
Result AccessHandshakeRepeat(MainUnit& unit);

Result PeerHandshake(MainUnit& unit, uint8_t mode, ChallengeView challenge);

// Answers a link check's challenge in the way that its mode asks for.
Result ChallengeAnswer(MainUnit& unit, const LinkCheckReply& link);

}  // namespace ztunit

// The compatible layer's answers to a controller's challenge. Both travel in the connect framing.
#pragma once

#include "protocol/challenge.h"
#include "protocol/units.h"

namespace ztunit {

Result PeerHandshakeVnY(CompatUnit& unit, uint8_t mode, ChallengeView challenge);
Result AuthenticationAnswerVnY(CompatUnit& unit, uint16_t modelCode, ChallengeView challenge);

// Has the three sibling modules make, in turn, the key that a selector names. `key` comes zeroed.
Result ModuleKeyGet(CompatUnit& unit, Key selector, HmacKey& key);

// ModuleDataSet and AuthenticationKeyGet on the links through a CPU's own Ethernet port.
Result EtherModuleDataSet(CompatUnit& unit, uint16_t modelCode, HmacKey& key);

}  // namespace ztunit

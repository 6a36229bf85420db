#pragma once

#include "protocol/challenge.h"
#include "protocol/units.h"

namespace ztunit {

// Gives the keyed answer to the challenge that came with the model code.
Result AuthenticationAnswer(MainUnit& unit, uint16_t modelCode, ChallengeView challenge);

}  // namespace ztunit

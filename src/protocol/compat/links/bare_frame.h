// The frames of the direct link and of the plain link's first generation. They have neither serial number nor
// doubling, go out behind LinkHeaderByte, and are answered by a length word, a body and one sum byte.
#pragma once

#include "protocol/compat/compat_unit.h"

namespace ztunit {

// The probe that opens both links: a lead byte, the probe byte, and the answer that becomes LinkHeaderByte.
constexpr uint8_t ProbeLead = 0xAA;
constexpr uint8_t ProbeByte = 0xB0;
constexpr uint32_t ProbeTries = 2;
Result ProbeAnswerTake(CompatUnit& unit, uint8_t answer);

// Also the header of the connect link and of the plain link's second generation where they send no relay command.
Result BareHeaderMake(CompatUnit& unit, uint32_t dataLength);
Result BareFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength);

// Whether the request in FrameBuffer wants no reply.
bool IsUnanswered(const CompatUnit& unit);

// Checks the reply in FrameBuffer, whose sum byte stands at `sumAt`, and gives the exchange's result.
Result BareReplyCheck(CompatUnit& unit, uint32_t sumAt);

}  // namespace ztunit

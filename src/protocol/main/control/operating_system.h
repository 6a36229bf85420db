// The operating-system commands that take lists, one request each. Operations send only those for the whole image.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Block numbers as words; none for the whole image.
using OSBlockList = std::span<const uint16_t>;

// Before and behind the data of a write. `results`, when given, receives four bytes to a block.
Result OSCommand0D04(MainUnit& unit, OSBlockList blocks);
Result OSCommand0D06(MainUnit& unit, OSBlockList blocks, ByteVector* results);

// The first answers entries of 48 bytes; the second takes entries of 6 bytes and answers entries of 12.
Result OSCommand0D01(MainUnit& unit, ByteVector& entries);
Result OSCommand0D03(MainUnit& unit, uint16_t value, ByteView asked, ByteVector& entries);

}  // namespace ztunit

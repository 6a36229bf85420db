#pragma once

#include "protocol/reader.h"
#include "protocol/writer.h"
#include "ztunit/clock_data.h"

namespace ztunit {

// The seven bytes that the clock commands of both layers share. Of the year they have the low byte.
ClockData ClockGet(Reader& reader);
Writer& ClockPut(Writer& writer, const ClockData& clock);

}  // namespace ztunit

// Staging: arguments too long for one command go ahead of it into a work-device table.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"
#include "protocol/work_tables.h"

namespace ztunit {

// One request. `start` counts words, and the data is whole words.
Result RunWriteSend(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words);

// In pieces, without progress. No words send nothing.
Result RunWriteSendLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words);

}  // namespace ztunit

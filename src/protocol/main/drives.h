#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Writes raw bytes of a drive in pieces, with progress.
Result DriveDataWriteLoop(MainUnit& unit, uint32_t drive, uint32_t offset, ByteView data);

// The largest count that formatting takes, -1 for none, and the rest of FileFormat2 once it is known.
Result FormatLimitRead(MainUnit& unit, int32_t& limit);
Result FormatWithin(MainUnit& unit, int32_t limit, uint32_t drive, int32_t count, uint32_t kind);

}  // namespace ztunit

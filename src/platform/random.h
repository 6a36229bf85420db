#pragma once

#include "base/bytes.h"

namespace ztunit::platform {

// Fills `data` from the system's cryptographic source; false when it has none to give.
bool SystemRandomFill(ByteSpan data);

}  // namespace ztunit::platform

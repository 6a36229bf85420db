#pragma once

#include "base/bytes.h"

namespace ztunit::platform {

// Text in the system's ANSI code page, which is ASCII where there is none.
bool IsLeadByte(uint8_t byte);
void UpperCase(ByteSpan text);

}  // namespace ztunit::platform

// The frame serial number, one for all units and, on Windows, for all processes that have loaded the module.
#pragma once

#include <cstdint>

namespace ztunit::platform {

// The number given out last; 0 before the first.
uint16_t FrameSerialCurrent();

// Gives out the next number: 1 to 255, then 1 again. Two callers at once may get the same one, which is harmless
// because each matches replies only on its own link.
uint16_t FrameSerialAdvance();

}  // namespace ztunit::platform

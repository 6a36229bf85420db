// The main layer looks a unit up in the controller's I/O assignment and asks it for its size before every transfer.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// What the families add to the main layer's form.
struct BufferMemoryRules {
  bool CpuWindow = false;      // a CPU has a further window, whose size is that of a device
  bool CpuClassUnits = false;  // an entry of the CPU class may be found by its ordinary I/O number
};

Result BufferMemoryRead(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, int32_t address, int32_t words,
                        void* buffer);
Result BufferMemoryWrite(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, int32_t address, int32_t words,
                         const void* data);

}  // namespace ztunit

#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Both families reach a CPU's further window; the T series also finds units of the CPU class by their I/O numbers.
Result SpecialUnitDataReadVnHK(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer);
Result SpecialUnitDataWriteVnHK(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data);
Result SpecialUnitDataReadTn(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer);
Result SpecialUnitDataWriteTn(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data);

}  // namespace ztunit

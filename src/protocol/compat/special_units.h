// The buffer memory of intelligent units, by byte address.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// The checks with which every form begins. The address must be a multiple of `alignment`.
constexpr Result SpecialUnitArgumentsCheck(uint32_t ioNumber, int32_t address, int32_t alignment, int32_t words) {
  if (ioNumber > UINT16_MAX) return UNIT_E_MODULE_NUMBER;
  if (address < 0 || address % alignment != 0) return UNIT_E_ADDRESS;
  return InRange(words, 1, INT32_MAX / 2) ? Success : UNIT_E_SIZE;
}

// Each part has its own commands, and its addresses begin at 0.
enum class BufferPart { Basic, Extended };

// One request.
Result SpecialUnitRead(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteSpan data);

// In pieces, with progress: reads into writable data, or writes constant data.
Result SpecialUnitTransfer(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteSpan data);
Result SpecialUnitTransfer(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteView data);

}  // namespace ztunit

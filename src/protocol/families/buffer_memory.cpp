#include "protocol/families/buffer_memory.h"

#include "protocol/main/buffer_memory.h"

namespace ztunit {
namespace {

constexpr BufferMemoryRules VnHKRules{.CpuWindow = true};
constexpr BufferMemoryRules TnRules{.CpuWindow = true, .CpuClassUnits = true};

}  // namespace

Result SpecialUnitDataReadVnHK(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer) {
  return BufferMemoryRead(unit, VnHKRules, ioNumber, address, words, buffer);
}

Result SpecialUnitDataWriteVnHK(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data) {
  return BufferMemoryWrite(unit, VnHKRules, ioNumber, address, words, data);
}

Result SpecialUnitDataReadTn(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer) {
  return BufferMemoryRead(unit, TnRules, ioNumber, address, words, buffer);
}

Result SpecialUnitDataWriteTn(MainUnit& unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data) {
  return BufferMemoryWrite(unit, TnRules, ioNumber, address, words, data);
}

}  // namespace ztunit

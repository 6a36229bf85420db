// The stand-in for the random-number module. It is not random at all, so that encrypted frames can be compared.
#include <cstdint>

#include "standins/common/entry.h"

STANDIN_ENTRY uint32_t GetAESCodeKeyTableNo(uint32_t lowest, uint32_t highest) {
  return lowest + 7 % (highest - lowest + 1);
}

STANDIN_ENTRY uint32_t GetAESInitVector(uint32_t dwords, uint8_t* vector) {
  for (uint32_t at = 0; at < 4 * dwords; ++at) vector[at] = static_cast<uint8_t>(0xA0 + at);
  return 0;
}

#pragma once

#include "base/bytes.h"

namespace ztunit {

constexpr uint32_t CrcSize = 4;

// CRC-32 of the reflected polynomial 0xEDB88320, inverted neither before nor after. A check over several pieces
// passes each result as the next seed.
uint32_t CrcUpdate(uint32_t seed, ByteView data);
inline uint32_t CrcCalc(ByteView data) { return CrcUpdate(0, data); }

uint32_t CrcBitReverse32(uint32_t value);

// The form in which T-series files and the session trailer store the check.
inline uint32_t CrcCheckValue(ByteView data) { return CrcBitReverse32(CrcCalc(data)); }

}  // namespace ztunit

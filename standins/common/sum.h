#pragma once

#include <array>
#include <numeric>

#include "base/bytes.h"
#include "standins/common/link.h"

namespace ztunit::standin {

inline uint16_t ByteSum(ByteView bytes) {
  return static_cast<uint16_t>(std::accumulate(bytes.begin(), bytes.end(), 0));
}

// The end of a DLE frame with these bytes between its marks.
inline std::array<uint8_t, 4> DleFooter(ByteView body) {
  constexpr uint8_t Digits[] = "0123456789ABCDEF";
  const uint16_t sum = ByteSum(body);
  return {Dle, Etx, Digits[sum >> 4 & 15], Digits[sum & 15]};
}

}  // namespace ztunit::standin

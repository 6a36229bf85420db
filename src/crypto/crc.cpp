#include "crypto/crc.h"

#include <array>

namespace ztunit {
namespace {

constexpr uint32_t Polynomial = 0xEDB88320;

// Row r holds the CRC of each byte followed by r zero bytes, so that four bytes are taken in one step.
constexpr auto CrcTableMake() {
  std::array<std::array<uint32_t, 256>, 4> table{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t crc = byte;
    for (auto& row : table) {
      for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ Polynomial : crc >> 1;
      row[byte] = crc;
    }
  }
  return table;
}

constexpr auto CrcTable = CrcTableMake();

}  // namespace

uint32_t CrcUpdate(uint32_t seed, ByteView data) {
  uint32_t crc = seed;
  for (; data.size() >= 4; data = data.subspan(4)) {
    crc ^= LoadU32(data, 0);
    crc =
        CrcTable[3][crc & 0xFF] ^ CrcTable[2][crc >> 8 & 0xFF] ^ CrcTable[1][crc >> 16 & 0xFF] ^ CrcTable[0][crc >> 24];
  }
  for (const uint8_t byte : data) crc = crc >> 8 ^ CrcTable[0][(byte ^ crc) & 0xFF];
  return crc;
}

uint32_t CrcBitReverse32(uint32_t value) {
  uint32_t reversed = 0;
  for (int bit = 0; bit < 32; ++bit, value >>= 1) reversed = reversed << 1 | (value & 1);
  return reversed;
}

}  // namespace ztunit

// What the two directions of the encrypted session share.
#pragma once

#include "crypto/aes.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// How a frame's data are encrypted.
struct EncryptionBlock {
  static constexpr uint8_t LastKeyNumber = 31;

  uint8_t Method[2] = {1, 1};
  uint8_t KeyNumber = 0;
  std::array<uint8_t, AesBlockSize> Vector{};
  uint8_t PadCount = 0;
};
static_assert(sizeof(EncryptionBlock) == 20);

// `number` is at most LastKeyNumber.
Result AesKeyGet(KeyStore& keys, uint8_t number, AesKey& key);

// The check value of a command area from its main code up to its extension, with `extensionOffset` in its head and
// `alignment` more zeros. The serial number counts as 0, so that a frame can be stamped after it is sealed.
uint32_t TrailerCrcCalc(ByteView area, uint32_t extensionOffset, uint32_t alignment);

enum class Direction : uint32_t { Request, Reply };

// The check value of the packet that the HEADER module derives from the frame in FrameBuffer.
Result DummyPacketCrcGet(MainUnit& unit, Direction direction, uint32_t commandOffset, uint32_t& crc);

// The positions of the header's kind byte, and of the word before it that counts the bytes from there to the footer.
struct HeaderPositions {
  uint32_t Kind = 0;
  uint32_t LengthWord() const { return Kind - 2; }
};
Result HeaderPositionsGet(MainUnit& unit, HeaderPositions& positions);

}  // namespace ztunit

#pragma once

#include <array>

#include "base/bytes.h"

// SHA-256 (FIPS 180-4) and HMAC-SHA256 (RFC 2104).
namespace ztunit {

constexpr size_t DigestSize = 32;
using Digest = std::array<uint8_t, DigestSize>;

// Hashes one message that comes in pieces.
class Sha256 {
 public:
  static constexpr size_t BlockSize = 64;

  Sha256& Update(ByteView data);
  Digest Final();

 private:
  void BlockCompress();

  std::array<uint32_t, 8> state_{0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                 0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
  std::array<uint8_t, BlockSize> block_{};
  uint64_t size_ = 0;
};

inline Digest Sha256Digest(ByteView data) { return Sha256().Update(data).Final(); }

// A shorter key is padded with zeros.
using HmacKey = std::array<uint8_t, 32>;
Digest HmacSha256(const HmacKey& key, ByteView data);

}  // namespace ztunit

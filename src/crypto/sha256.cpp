#include "crypto/sha256.h"

#include <bit>

namespace ztunit {
namespace {

constexpr std::array<uint32_t, 64> RoundConstants{
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2};

constexpr size_t LengthFieldAt = Sha256::BlockSize - 8;

Digest KeyedDigest(const HmacKey& key, uint8_t filler, ByteView data) {
  std::array<uint8_t, Sha256::BlockSize> pad;
  pad.fill(filler);
  for (size_t i = 0; i < key.size(); ++i) pad[i] ^= key[i];
  const Digest digest = Sha256().Update(pad).Update(data).Final();
  SecretClear(pad);
  return digest;
}

}  // namespace

Sha256& Sha256::Update(ByteView data) {
  for (const uint8_t byte : data) {
    block_[size_++ % BlockSize] = byte;
    if (size_ % BlockSize == 0) BlockCompress();
  }
  return *this;
}

Digest Sha256::Final() {
  std::array<uint8_t, 8> bitCount;
  StoreU32BigEndian(bitCount, 0, static_cast<uint32_t>(size_ >> 29));
  StoreU32BigEndian(bitCount, 4, static_cast<uint32_t>(size_ << 3));
  constexpr uint8_t EndMark = 0x80;
  constexpr uint8_t Filler = 0;
  Update(RecordBytes(EndMark));
  while (size_ % BlockSize != LengthFieldAt) Update(RecordBytes(Filler));
  Update(bitCount);

  Digest digest;
  for (size_t i = 0; i < state_.size(); ++i) StoreU32BigEndian(digest, 4 * i, state_[i]);
  SecretClear(block_);
  return digest;
}

void Sha256::BlockCompress() {
  using std::rotr;
  std::array<uint32_t, RoundConstants.size()> words;
  for (size_t i = 0; i < 16; ++i) words[i] = LoadU32BigEndian(block_, 4 * i);
  for (size_t i = 16; i < words.size(); ++i) {
    const uint32_t x = words[i - 15];
    const uint32_t y = words[i - 2];
    words[i] =
        words[i - 16] + (rotr(x, 7) ^ rotr(x, 18) ^ x >> 3) + words[i - 7] + (rotr(y, 17) ^ rotr(y, 19) ^ y >> 10);
  }

  auto work = state_;
  for (size_t i = 0; i < words.size(); ++i) {
    const auto [a, b, c, d, e, f, g, h] = work;
    const uint32_t t1 =
        h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + RoundConstants[i] + words[i];
    const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
    work = {t1 + t2, a, b, c, d + t1, e, f, g};
  }
  for (size_t i = 0; i < state_.size(); ++i) state_[i] += work[i];
}

Digest HmacSha256(const HmacKey& key, ByteView data) {
  constexpr uint8_t InnerPad = 0x36;
  constexpr uint8_t OuterPad = 0x5C;
  Digest inner = KeyedDigest(key, InnerPad, data);
  const Digest outer = KeyedDigest(key, OuterPad, inner);
  SecretClear(inner);
  return outer;
}

}  // namespace ztunit

#include "crypto/aes.h"

#include <bit>

namespace ztunit {
namespace {

constexpr size_t RoundCount = 10;

using Box = std::array<uint8_t, 256>;

// One direction of the cipher: its S-box, and for each row of a column the S-box followed by the column mixing.
struct Tables {
  Box Substitute;
  std::array<std::array<uint32_t, 256>, 4> Mix;
};

// Multiplication in the cipher's field of 256 elements.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
  }
  return product;
}

constexpr Box BoxMake() {
  Box box{0x63};
  // The powers of 3 run through the field while those of its inverse, 0xF6, give each one's reciprocal.
  uint8_t value = 1;
  uint8_t reciprocal = 1;
  do {
    box[value] = 0x63;
    for (int turn = 0; turn <= 4; ++turn) box[value] ^= std::rotl(reciprocal, turn);
    value = Multiply(value, 3);
    reciprocal = Multiply(reciprocal, 0xF6);
  } while (value != 1);
  return box;
}

constexpr Box BoxInvert(const Box& box) {
  Box inverse{};
  for (size_t i = 0; i < box.size(); ++i) inverse[box[i]] = static_cast<uint8_t>(i);
  return inverse;
}

constexpr Tables TablesMake(const Box& box, const std::array<uint8_t, 4>& factors) {
  Tables tables{box, {}};
  for (size_t i = 0; i < box.size(); ++i) {
    uint32_t column = 0;
    for (const uint8_t factor : factors) column = column << 8 | Multiply(box[i], factor);
    for (int row = 0; row < 4; ++row) tables.Mix[row][i] = std::rotr(column, 8 * row);
  }
  return tables;
}

constexpr Tables Forward = TablesMake(BoxMake(), {2, 1, 1, 3});
constexpr Tables Inverse = TablesMake(BoxInvert(Forward.Substitute), {14, 9, 13, 11});

// Both make a column from row 0 of `a`, row 1 of `b`, row 2 of `c` and row 3 of `d`, which is how the rows shift.
inline uint32_t Mixed(const Tables& tables, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return tables.Mix[0][a >> 24] ^ tables.Mix[1][b >> 16 & 0xFF] ^ tables.Mix[2][c >> 8 & 0xFF] ^
         tables.Mix[3][d & 0xFF];
}
inline uint32_t Substituted(const Tables& tables, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const Box& box = tables.Substitute;
  return uint32_t{box[a >> 24]} << 24 | box[b >> 16 & 0xFF] << 16 | box[c >> 8 & 0xFF] << 8 | box[d & 0xFF];
}

uint32_t SubWord(uint32_t word) { return Substituted(Forward, word, word, word, word); }

inline AesBlock BlockLoad(ByteView bytes) {
  return {LoadU32BigEndian(bytes, 0), LoadU32BigEndian(bytes, 4), LoadU32BigEndian(bytes, 8),
          LoadU32BigEndian(bytes, 12)};
}

inline void BlockStore(ByteSpan bytes, AesBlock block) {
  for (size_t i = 0; i < block.size(); ++i) StoreU32BigEndian(bytes, 4 * i, block[i]);
}

inline AesBlock Xor(const AesBlock& block, const uint32_t* other) {
  return {block[0] ^ other[0], block[1] ^ other[1], block[2] ^ other[2], block[3] ^ other[3]};
}

}  // namespace

AesSchedule AesEncryptKeyExpand(const AesKey& key) {
  AesSchedule schedule{key[0], key[1], key[2], key[3]};
  uint8_t roundConstant = 1;
  for (size_t i = key.size(); i < schedule.size(); ++i) {
    uint32_t word = schedule[i - 1];
    if (i % 4 == 0) {
      word = SubWord(std::rotl(word, 8)) ^ uint32_t { roundConstant } << 24;
      roundConstant = Multiply(roundConstant, 2);
    }
    schedule[i] = schedule[i - 4] ^ word;
  }
  return schedule;
}

AesSchedule AesDecryptKeyExpand(const AesKey& key) {
  AesSchedule schedule = AesEncryptKeyExpand(key);
  for (size_t i = 4; i < 4 * RoundCount; ++i) {
    // The S-box cancels the inverse one inside the tables, which leaves InvMixColumns.
    const uint32_t word = SubWord(schedule[i]);
    schedule[i] = Mixed(Inverse, word, word, word, word);
  }
  return schedule;
}

AesBlock AesBlockEncrypt(const AesBlock& block, const AesSchedule& schedule) {
  AesBlock state = Xor(block, &schedule[0]);
  for (size_t round = 1; round < RoundCount; ++round) {
    const auto [a, b, c, d] = state;
    state = Xor({Mixed(Forward, a, b, c, d), Mixed(Forward, b, c, d, a), Mixed(Forward, c, d, a, b),
                 Mixed(Forward, d, a, b, c)},
                &schedule[4 * round]);
  }
  const auto [a, b, c, d] = state;
  return Xor({Substituted(Forward, a, b, c, d), Substituted(Forward, b, c, d, a), Substituted(Forward, c, d, a, b),
              Substituted(Forward, d, a, b, c)},
             &schedule[4 * RoundCount]);
}

AesBlock AesBlockDecrypt(const AesBlock& block, const AesSchedule& schedule) {
  AesBlock state = Xor(block, &schedule[4 * RoundCount]);
  for (size_t round = RoundCount - 1; round > 0; --round) {
    const auto [a, b, c, d] = state;
    state = Xor({Mixed(Inverse, a, d, c, b), Mixed(Inverse, b, a, d, c), Mixed(Inverse, c, b, a, d),
                 Mixed(Inverse, d, c, b, a)},
                &schedule[4 * round]);
  }
  const auto [a, b, c, d] = state;
  return Xor({Substituted(Inverse, a, d, c, b), Substituted(Inverse, b, a, d, c), Substituted(Inverse, c, b, a, d),
              Substituted(Inverse, d, c, b, a)},
             &schedule[0]);
}

void AesCbcEncrypt(ByteView input, ByteSpan output, ByteView vector, const AesSchedule& schedule) {
  AesBlock chain = BlockLoad(vector);
  for (size_t at = 0; input.size() - at >= AesBlockSize; at += AesBlockSize) {
    chain = AesBlockEncrypt(Xor(BlockLoad(input.subspan(at)), chain.data()), schedule);
    BlockStore(output.subspan(at), chain);
  }
}

void AesCbcDecrypt(ByteView input, ByteSpan output, ByteView vector, const AesSchedule& schedule) {
  AesBlock chain = BlockLoad(vector);
  for (size_t at = 0; input.size() - at >= AesBlockSize; at += AesBlockSize) {
    const AesBlock cipherText = BlockLoad(input.subspan(at));
    BlockStore(output.subspan(at), Xor(AesBlockDecrypt(cipherText, schedule), chain.data()));
    chain = cipherText;
  }
}

}  // namespace ztunit

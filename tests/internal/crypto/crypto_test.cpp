#include <gtest/gtest.h>

#include "crypto/aes.h"
#include "crypto/crc.h"
#include "crypto/hash.h"
#include "standins/common/hex.h"

namespace ztunit::test {
namespace {

using standin::Hex;

template <class Bytes>
ByteVector Copy(const Bytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(Aes, BlockVectorOfFips197) {
  const AesKey key{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F};
  const AesBlock plain{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF};
  const AesBlock cipher{0x69C4E0D8, 0x6A7B0430, 0xD8CDB780, 0x70B4C55A};
  EXPECT_EQ(AesBlockEncrypt(plain, AesEncryptKeyExpand(key)), cipher);
  EXPECT_EQ(AesBlockDecrypt(cipher, AesDecryptKeyExpand(key)), plain);
}

TEST(Aes, CbcVectorsOfSp80038aInPlace) {
  const AesKey key{0x2B7E1516, 0x28AED2A6, 0xABF71588, 0x09CF4F3C};
  const ByteVector vector = Hex("000102030405060708090a0b0c0d0e0f");
  const ByteVector plain =
      Hex("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
  ByteVector data = plain;
  AesCbcEncrypt({}, data, vector, AesEncryptKeyExpand(key));
  EXPECT_EQ(data, plain);
  AesCbcEncrypt(data, data, vector, AesEncryptKeyExpand(key));
  EXPECT_EQ(data, Hex("7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
                      "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7"));
  AesCbcDecrypt(data, data, vector, AesDecryptKeyExpand(key));
  EXPECT_EQ(data, plain);
}

TEST(Crc, IsTheSameWhereverTheDataAreSplit) {
  const ByteView digits = BytesOf("123456789");
  for (size_t split = 0; split <= digits.size(); ++split) {
    EXPECT_EQ(CrcUpdate(CrcCalc(digits.first(split)), digits.subspan(split)), 0x2DFD2D88u) << split;
  }
  EXPECT_EQ(CrcCheckValue(digits), 0x11B4BFB4u);
}

TEST(Sha256, VectorsOfFips180) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [message, digest] : cases)
    EXPECT_EQ(Copy(Sha256Digest(BytesOf(message))), Hex(digest)) << message.size();
}

TEST(Hmac, VectorsOfRfc4231CutToTheOutput) {
  const struct {
    ByteVector Key, Data, Digest;
  } cases[] = {
      {ByteVector(20, 0x0B), Copy(BytesOf("Hi There")),
       Hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7")},
      {ByteVector(20, 0xAA), ByteVector(50, 0xDD),
       Hex("773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe")},
      {ByteVector(20, 0x0C), Copy(BytesOf("Test With Truncation")), Hex("a3b6167473100ee06e0c796c2955552b")},
  };
  for (const auto& c : cases) {
    ByteVector digest(c.Digest.size());
    EXPECT_EQ(HmacCalc(c.Data, c.Key, digest), Success);
    EXPECT_EQ(digest, c.Digest);
    EXPECT_EQ(HmacVerify(c.Data, digest, c.Key), Success);
    digest.back() ^= 1;
    EXPECT_EQ(HmacVerify(c.Data, digest, c.Key), HASH_E_VERIFY_B);
  }
}

TEST(Hash, JoinsItsPartsAndCutsTheDigest) {
  ByteVector digest(4);
  EXPECT_EQ(HashCalc(BytesOf("ab"), BytesOf("c"), 1, digest), Success);
  EXPECT_EQ(digest, Hex("ba7816bf"));
  EXPECT_EQ(HashVerify(digest, BytesOf("b"), BytesOf("c"), 1, BytesOf("a")), Success);
  EXPECT_EQ(HashVerify(digest, BytesOf("a"), BytesOf("b"), 1, BytesOf("c")), HASH_E_VERIFY_A);
  EXPECT_EQ(HashCalcSingle(BytesOf(""), 1, digest), Success);
  EXPECT_EQ(digest, Hex("e3b0c442"));
}

TEST(Hash, RefusesBadArgumentsInOrder) {
  const ByteView data = BytesOf("abc");
  ByteVector fits(32);
  ByteVector tooLong(33);
  EXPECT_EQ(HashCalc({}, BytesOf(""), 2, fits), HASH_E_NULL_ARGUMENT);
  EXPECT_EQ(HashCalc(data, BytesOf(""), 2, fits), HASH_E_LENGTH);
  EXPECT_EQ(HashCalc(data, data, 2, tooLong), HASH_E_TYPE);
  EXPECT_EQ(HashCalcSingle(data, 1, tooLong), HASH_E_LENGTH);
  EXPECT_EQ(HmacCalc(data, fits, tooLong), HASH_E_LENGTH);
  EXPECT_EQ(HmacCalc(data, tooLong, fits), HASH_E_LENGTH);
  EXPECT_EQ(RandomGenerate(tooLong), HASH_E_LENGTH);
  EXPECT_EQ(RandomGenerate({fits.data(), 0}), HASH_E_LENGTH);
}

TEST(Hash, GivesRandomBytesOnlyForTheRightDigest) {
  const Digest data{1, 2, 3};
  const ByteVector prefix(16, 7);
  ByteVector expected(32);
  ASSERT_EQ(HashCalc(prefix, data, 1, expected), Success);
  ByteVector first(16);
  ByteVector second(16);
  EXPECT_EQ(HashVerifyAndRandom(1, expected, data, prefix, first.data()), Success);
  EXPECT_EQ(HashVerifyAndRandom(1, expected, data, prefix, second.data()), Success);
  EXPECT_NE(first, second);

  expected[0] ^= 1;
  EXPECT_EQ(HashVerifyAndRandom(1, expected, data, prefix, first.data()), HASH_E_VERIFY_C);
  EXPECT_EQ(first, ByteVector(16));
  EXPECT_EQ(HashVerifyAndRandom(1, expected, data, prefix, nullptr), HASH_E_NULL_ARGUMENT);
  EXPECT_EQ(HashVerifyAndRandom(1, expected, data, ByteVector(33), first.data()), HASH_E_LENGTH);
}

TEST(Hash, SettlesOptionsAndLevel) {
  const struct {
    uint8_t Peer, Own, Level;
    Result Answer;
  } cases[] = {
      {0x00, 0x00, 9, Success},         {0x05, 0x05, 1, Success},         {0x13, 0x21, 1, Success},
      {0x00, 0x0D, 1, HASH_E_OPTION_1}, {0x01, 0x0C, 1, HASH_E_OPTION_0}, {0x01, 0x08, 1, HASH_E_OPTION_2},
      {0x0D, 0x00, 1, HASH_E_OPTION_4}, {0x0C, 0x00, 1, HASH_E_OPTION_3}, {0x09, 0x01, 1, HASH_E_OPTION_5},
      {0x01, 0x01, 3, HASH_E_OPTION_6}, {0x02, 0x00, 0, HASH_E_OPTION_8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    uint8_t options = c.Peer;
    uint8_t level = c.Level;
    uint8_t output = 0xFF;
    EXPECT_EQ(OptionFlagCheck(options, level, output, c.Own), c.Answer);
    EXPECT_EQ(options, c.Peer & c.Own);
    EXPECT_EQ(output, c.Answer == HASH_E_OPTION_8 ? 0 : 0xFF);
  }
}

}  // namespace
}  // namespace ztunit::test

#include "crypto/hash.h"

#include <algorithm>
#include <initializer_list>

namespace ztunit {
namespace {

bool AnyNull(std::initializer_list<ByteView> arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](ByteView bytes) { return bytes.data() == nullptr; });
}

bool DigestSized(ByteView bytes) { return !bytes.empty() && bytes.size() <= DigestSize; }

// The digest of the joined parts, once the arguments for cutting it to the size of `cut` have passed.
Result PartsHash(std::initializer_list<ByteView> parts, bool emptyAllowed, uint8_t type, ByteView cut, Digest& digest) {
  if (AnyNull(parts) || AnyNull({cut})) return HASH_E_NULL_ARGUMENT;
  Sha256 hash;
  for (const ByteView part : parts) {
    if (part.empty() && !emptyAllowed) return HASH_E_LENGTH;
    hash.Update(part);
  }
  if (cut.empty()) return HASH_E_LENGTH;
  if (type != HashTypeSha256) return HASH_E_TYPE;
  if (cut.size() > DigestSize) return HASH_E_LENGTH;
  digest = hash.Final();
  return Success;
}

Result PartsHashCut(std::initializer_list<ByteView> parts, bool emptyAllowed, uint8_t type, ByteSpan cut) {
  Digest digest;
  ZT_TRY(PartsHash(parts, emptyAllowed, type, cut, digest));
  std::copy_n(digest.begin(), cut.size(), cut.begin());
  return Success;
}

Result KeyedHash(ByteView data, ByteView key, ByteView cut, Digest& digest) {
  if (AnyNull({data, key, cut})) return HASH_E_NULL_ARGUMENT;
  if (data.empty() || !DigestSized(key) || !DigestSized(cut)) return HASH_E_LENGTH;
  HmacKey padded{};
  std::copy(key.begin(), key.end(), padded.begin());
  digest = HmacSha256(padded, data);
  SecretClear(padded);
  return Success;
}

// Takes the same time wherever the difference lies.
bool BeginsWith(const Digest& digest, ByteView expected) {
  uint8_t difference = 0;
  for (size_t i = 0; i < expected.size(); ++i) difference |= digest[i] ^ expected[i];
  return difference == 0;
}

}  // namespace

Result HashCalcSingle(ByteView data, uint8_t type, ByteSpan digest) { return PartsHashCut({data}, true, type, digest); }

Result HashCalc(ByteView first, ByteView second, uint8_t type, ByteSpan digest) {
  return PartsHashCut({first, second}, false, type, digest);
}

Result HashCalcWithRecord(ByteView data, std::span<const uint8_t, 40> firstRecord,
                          std::span<const uint8_t, 32> secondRecord, uint8_t type, ByteSpan digest) {
  return PartsHashCut({data, firstRecord, secondRecord}, false, type, digest);
}

Result HmacCalc(ByteView data, ByteView key, ByteSpan digest) {
  Digest whole;
  ZT_TRY(KeyedHash(data, key, digest, whole));
  std::copy_n(whole.begin(), digest.size(), digest.begin());
  return Success;
}

Result HashVerify(ByteView expected, ByteView first, ByteView second, uint8_t type, ByteView prefix) {
  Digest digest;
  ZT_TRY(PartsHash({prefix, first, second}, false, type, expected, digest));
  return BeginsWith(digest, expected) ? Success : HASH_E_VERIFY_A;
}

Result HmacVerify(ByteView data, ByteView expected, ByteView key) {
  Digest digest;
  ZT_TRY(KeyedHash(data, key, expected, digest));
  return BeginsWith(digest, expected) ? Success : HASH_E_VERIFY_B;
}

Result HashVerifyAndRandom(uint8_t type, ByteView expected, std::span<const uint8_t, 32> data, ByteView prefix,
                           uint8_t* random) {
  if (random == nullptr) return HASH_E_NULL_ARGUMENT;
  if (!DigestSized(prefix)) return AnyNull({expected, data, prefix}) ? HASH_E_NULL_ARGUMENT : HASH_E_LENGTH;
  Digest digest;
  Result result = PartsHash({prefix, data}, false, type, expected, digest);
  if (result == Success && !BeginsWith(digest, expected)) result = HASH_E_VERIFY_C;
  if (result == Success) return RandomGenerate({random, prefix.size()});
  std::fill_n(random, prefix.size(), 0);
  return result;
}

Result OptionFlagCheck(uint8_t& peerOptions, uint8_t& peerLevel, uint8_t& output, uint8_t ownOptions) {
  if (peerOptions == 0 && ownOptions == 0) return Success;
  const uint8_t ownOnly = ownOptions & ~peerOptions;
  const uint8_t peerOnly = peerOptions & ~ownOptions;
  peerOptions &= ownOptions;
  if (ownOnly & 0x01) return HASH_E_OPTION_1;
  if (ownOnly & 0x04) return HASH_E_OPTION_0;
  if (ownOnly & 0x08) return HASH_E_OPTION_2;
  if (peerOnly & 0x01) return HASH_E_OPTION_4;
  if (peerOnly & 0x04) return HASH_E_OPTION_3;
  if (peerOnly & 0x08) return HASH_E_OPTION_5;

  if (peerLevel > HashTypeSha256) return HASH_E_OPTION_6;
  if (peerLevel == HashTypeSha256) return Success;
  // With an own level of 1 there is no lower one to agree on, so HASH_E_OPTION_7 cannot arise.
  output = 0;
  return HASH_E_OPTION_8;
}

Result HashDefaultsGet(uint8_t& type, uint8_t& options) {
  type = HashTypeSha256;
  options = 0;
  return Success;
}

}  // namespace ztunit

#pragma once

#include "base/result.h"
#include "crypto/sha256.h"

// The checked hash routines of the user authentication. A digest is cut to the size of its span, 1 to 32 bytes. A span
// without an address answers HASH_E_NULL_ARGUMENT; empty data or another digest size answers HASH_E_LENGTH.
namespace ztunit {

// The only hash type there is; any other answers HASH_E_TYPE.
constexpr uint8_t HashTypeSha256 = 1;

// The data may be empty.
Result HashCalcSingle(ByteView data, uint8_t type, ByteSpan digest);
Result HashCalc(ByteView first, ByteView second, uint8_t type, ByteSpan digest);
Result HashCalcWithRecord(ByteView data, std::span<const uint8_t, 40> firstRecord,
                          std::span<const uint8_t, 32> secondRecord, uint8_t type, ByteSpan digest);

// The key has 1 to 32 bytes.
Result HmacCalc(ByteView data, ByteView key, ByteSpan digest);

// Checks the digest of `prefix`, `first` and `second`, in that order: HASH_E_VERIFY_A.
Result HashVerify(ByteView expected, ByteView first, ByteView second, uint8_t type, ByteView prefix);
// Checks an HMAC: HASH_E_VERIFY_B.
Result HmacVerify(ByteView data, ByteView expected, ByteView key);
// Checks the digest of `prefix` and `data`: HASH_E_VERIFY_C. `random` receives as many bytes as the prefix has, 1 to
// 32: random ones on a match, otherwise zeros.
Result HashVerifyAndRandom(uint8_t type, ByteView expected, std::span<const uint8_t, 32> data, ByteView prefix,
                           uint8_t* random);

// Fills 1 to 32 bytes.
Result RandomGenerate(ByteSpan output);

// Settles the options and the level (a hash type) with a peer. `peerOptions` keeps the bits that both sides have.
Result OptionFlagCheck(uint8_t& peerOptions, uint8_t& peerLevel, uint8_t& output, uint8_t ownOptions);
Result HashDefaultsGet(uint8_t& type, uint8_t& options);

}  // namespace ztunit

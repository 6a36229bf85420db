#pragma once

#include <array>

#include "base/bytes.h"

// AES-128 (FIPS-197) and its CBC mode (NIST SP 800-38A).
namespace ztunit {

constexpr size_t AesBlockSize = 16;

// Keys, blocks and round keys are columns, the top byte of each in the most significant place.
using AesBlock = std::array<uint32_t, 4>;
using AesKey = std::array<uint32_t, 4>;
using AesSchedule = std::array<uint32_t, 44>;

AesSchedule AesEncryptKeyExpand(const AesKey& key);
AesSchedule AesDecryptKeyExpand(const AesKey& key);

AesBlock AesBlockEncrypt(const AesBlock& block, const AesSchedule& schedule);
AesBlock AesBlockDecrypt(const AesBlock& block, const AesSchedule& schedule);

// Both take the whole blocks of `input`; `output` is as long, and may be the same bytes. `vector` is one block.
void AesCbcEncrypt(ByteView input, ByteSpan output, ByteView vector, const AesSchedule& schedule);
void AesCbcDecrypt(ByteView input, ByteSpan output, ByteView vector, const AesSchedule& schedule);

}  // namespace ztunit

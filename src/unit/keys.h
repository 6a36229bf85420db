#pragma once

#include <array>

#include "base/bytes.h"
#include "base/result.h"

namespace ztunit {

// What the module shares with the controllers and the sibling modules. Each is the registry value of the same name
// (docs/registry.md).
enum class Key : uint8_t {
  AccessLiteral,
  ChallengeMask,
  ChallengeOrder,
  AnswerMask1,
  AnswerMask2,
  ExpectedReply,
  SeriesText,
  AnswerKey,
  ModelSelector,
  FamilySelector,
  EtherSelector,
  AESKeyTable,
  BuiltInCredential,
  PasswordScrambleMask,
  PasswordScrambleOffset,
};

// A unit's key material, each value read when it is first needed. A value that is missing or of the wrong size
// answers UNIT_E_MODULE_VALUE, and is looked for again the next time.
class KeyStore {
 public:
  // `value` has the key's documented size and stays valid as long as the store.
  Result Get(Key key, ByteView& value);
  // For the keys of four bytes, which are little-endian numbers.
  Result Get(Key key, uint32_t& value);

 private:
  std::array<ByteVector, static_cast<size_t>(Key::PasswordScrambleOffset) + 1> values_;
};

}  // namespace ztunit

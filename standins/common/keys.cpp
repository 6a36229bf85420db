#include "standins/common/keys.h"

#include "standins/common/hex.h"

namespace ztunit::standin {
namespace {

ByteVector KeyTable() {
  ByteVector table(32 * 16);
  for (size_t at = 0; at < table.size(); ++at) table[at] = static_cast<uint8_t>(at + at / 256 * 0x55);
  return table;
}

const std::vector<KeyValue>& Keys() {
  static const std::vector<KeyValue> keys = {
      {"AccessLiteral", Hex("'STAND-IN-CODES'")},
      {"ChallengeMask", Hex("'MaskText'")},
      {"ChallengeOrder", Hex("03 06 01 04 07 02 05 00")},
      {"AnswerMask1", Hex("'first answer ###'")},
      {"AnswerMask2", Hex("'second answer ##'")},
      {"ExpectedReply", Hex("'Simulated Reply!'")},
      {"SeriesText", Hex("'Series-T'")},
      {"AnswerKey", Hex("'not a real answer key, 32 bytes.'")},
      {"FamilySelector", Hex("01 00 00 00")},
      {"ModelSelector", Hex("02 00 00 00")},
      {"EtherSelector", Hex("03 00 00 00")},
      {"AESKeyTable", KeyTable()},
      {"BuiltInCredential", Hex("'not a real credential, 32 bytes.'")},
      {"PasswordScrambleMask", Hex("11 22 33 44")},
      {"PasswordScrambleOffset", Hex("01 02 03 04")},
  };
  return keys;
}

}  // namespace

std::vector<KeyValue> AllKeys() { return Keys(); }

ByteVector KeyBytes(std::string_view name) {
  for (const KeyValue& key : Keys()) {
    if (key.Name == name) return key.Bytes;
  }
  return {};
}

void SiblingKeyMix(KeyTurn turn, uint8_t* key) {
  for (uint8_t at = 0; at < 32; ++at) key[at] = static_cast<uint8_t>(key[at] * 3 + static_cast<uint8_t>(turn) + at);
}

}  // namespace ztunit::standin

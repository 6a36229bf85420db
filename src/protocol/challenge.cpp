#include "protocol/challenge.h"

#include <algorithm>

namespace ztunit {
namespace {

using Block = HandshakeAnswers::Block;
using Unmasked = std::array<uint8_t, 8>;

constexpr uint8_t ModeReordered = 0x01;
constexpr uint8_t CaseBit = 0x20;

bool IsLetter(uint8_t byte) { return InRange(byte | CaseBit, 'a', 'z'); }
uint8_t CaseFolded(uint8_t byte) { return IsLetter(byte) ? byte | CaseBit : byte; }

Result ChallengeUnmask(KeyStore& keys, Key maskKey, bool reordered, ChallengeView challenge, Unmasked& unmasked) {
  ByteView mask;
  ZT_TRY(keys.Get(maskKey, mask));
  if (reordered) {
    constexpr Unmasked Positions{0, 1, 2, 3, 4, 5, 6, 7};
    ByteView order;
    ZT_TRY(keys.Get(Key::ChallengeOrder, order));
    if (!std::is_permutation(Positions.begin(), Positions.end(), order.begin())) return UNIT_E_MODULE_VALUE;
    for (size_t i = 0; i < unmasked.size(); ++i) unmasked[i] = challenge[order[i]] ^ mask[order[i]];
  } else {
    for (size_t i = 0; i < unmasked.size(); ++i) {
      unmasked[i] = challenge[i] ^ mask[i];
      if (IsLetter(unmasked[i])) unmasked[i] ^= CaseBit;
    }
  }
  uint16_t sum = 0;
  for (size_t at = 0; at < unmasked.size(); at += 2) sum += LoadU16(unmasked, at);
  return sum == LoadU16(challenge, unmasked.size()) ? Success : UNIT_E_REPLY_INVALID;
}

// The words in the given order, each multiplied by the last word.
Block Products(const Unmasked& unmasked, const std::array<size_t, 4>& order) {
  const uint32_t factor = LoadU16(unmasked, 6);
  Block block;
  for (size_t i = 0; i < order.size(); ++i) StoreU32(block, 4 * i, LoadU16(unmasked, 2 * order[i]) * factor);
  return block;
}

Block AnswerProducts(const Unmasked& unmasked) { return Products(unmasked, {1, 0, 2, 3}); }
Block ReplyProducts(const Unmasked& unmasked) { return Products(unmasked, {3, 2, 0, 1}); }

Block Masked(Block block, ByteView mask) {
  for (size_t i = 0; i < block.size(); ++i) block[i] ^= mask[i];
  return block;
}

}  // namespace

Result HandshakeAnswers::Make(KeyStore& keys, uint8_t mode, ChallengeView challenge) {
  Unmasked unmasked;
  ByteView firstMask;
  ByteView secondMask;
  ZT_TRY(ChallengeUnmask(keys, Key::ChallengeMask, mode & ModeReordered, challenge, unmasked));
  ZT_TRY(keys.Get(Key::AnswerMask1, firstMask));
  ZT_TRY(keys.Get(Key::AnswerMask2, secondMask));
  ZT_TRY(keys.Get(Key::ExpectedReply, expectedReply_));
  First = Masked(AnswerProducts(unmasked), firstMask);
  Second = Masked(AnswerProducts(unmasked), secondMask);
  replyMask_ = ReplyProducts(unmasked);
  return Success;
}

Result HandshakeAnswers::ReplyCheck(const Block& reply) const {
  const Block proof = Masked(reply, replyMask_);
  const auto alike = [](uint8_t a, uint8_t b) { return CaseFolded(a) == CaseFolded(b); };
  return std::equal(proof.begin(), proof.end(), expectedReply_.begin(), expectedReply_.end(), alike)
             ? Success
             : UNIT_E_REPLY_INVALID;
}

Result KeyedAnswerMake(KeyStore& keys, const HmacKey& key, ChallengeView challenge, Digest& answer) {
  Unmasked unmasked;
  ZT_TRY(ChallengeUnmask(keys, Key::SeriesText, true, challenge, unmasked));
  answer = HmacSha256(key, AnswerProducts(unmasked));
  return Success;
}

}  // namespace ztunit

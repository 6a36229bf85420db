#pragma once

#include "base/result.h"
#include "crypto/sha256.h"
#include "unit/keys.h"

// The arithmetic of the two ways in which both layers answer a controller's challenge. A challenge whose check sum is
// wrong answers UNIT_E_REPLY_INVALID.
namespace ztunit {

// Eight masked bytes and the sum of the four words that they unmask to.
constexpr size_t ChallengeSize = 10;
using ChallengeView = std::span<const uint8_t, ChallengeSize>;

// The mutual handshake: the unit sends First, checks the controller's reply and sends Second.
class HandshakeAnswers {
 public:
  using Block = std::array<uint8_t, 16>;

  Result Make(KeyStore& keys, uint8_t mode, ChallengeView challenge);
  // UNIT_E_REPLY_INVALID unless the controller has proved itself.
  Result ReplyCheck(const Block& reply) const;

  Block First{};
  Block Second{};

 private:
  Block replyMask_{};
  ByteView expectedReply_;
};

// `command(unit, step, answer, reply)` sends one answer; only the first step has a reply to read.
template <class Unit, class Command>
Result MutualHandshake(Unit& unit, uint8_t mode, ChallengeView challenge, Command command) {
  HandshakeAnswers answers;
  HandshakeAnswers::Block reply{};
  ZT_TRY(answers.Make(unit.Keys, mode, challenge));
  ZT_TRY(command(unit, 1, answers.First, &reply));
  ZT_TRY(answers.ReplyCheck(reply));
  return command(unit, 2, answers.Second, nullptr);
}

// The keyed answer.
Result KeyedAnswerMake(KeyStore& keys, const HmacKey& key, ChallengeView challenge, Digest& answer);

}  // namespace ztunit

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

// The keyed answer.
Result KeyedAnswerMake(KeyStore& keys, const HmacKey& key, ChallengeView challenge, Digest& answer);

}  // namespace ztunit

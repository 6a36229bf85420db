// Who the controller is, and the three ways in which a tool proves itself to it.
#include <algorithm>

#include "crypto/sha256.h"
#include "standins/common/hex.h"
#include "standins/common/keys.h"
#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

constexpr uint32_t W0 = 0x4161, W1 = 0x1234, W2 = 0xFEDC, W3 = 0x8765;  // the challenge, unmasked
constexpr std::string_view HandshakeValue = "HandShak";
constexpr uint16_t SessionFraming = 0x596A;

ByteVector Products() { return Answer().U32(W1 * W3).U32(W0 * W3).U32(W2 * W3).U32(W3 * W3).Data; }

ByteVector Masked(ByteVector bytes, std::string_view keyName) {
  const ByteVector mask = KeyBytes(keyName);
  for (size_t at = 0; at < bytes.size(); ++at) bytes[at] ^= mask[at];
  return bytes;
}

Answer Unlock(Controller& controller, bool proven) {
  if (!proven) return Refusal(AccessDenied);
  controller.Identity.Locked = false;
  return {};
}

Answer ModelRead(Controller& controller, const Command& command) {
  const ControllerIdentity& identity = controller.Identity;
  Answer answer;
  answer.Text(identity.ModelName, 16).U16(identity.CpuType).U16(1).U16(WorkTables::AreaBase);
  answer.Bytes(BytesOf(HandshakeValue));
  if (command.Compat) return answer;
  answer.U16(identity.ModelCode).U8(!identity.ModelWords.empty()).U8(identity.ModelWords.size());
  for (const uint16_t word : identity.ModelWords) answer.U16(word);
  return answer;
}

Answer AccessCode(Controller& controller, const Command& command) {
  const ByteVector literal = KeyBytes("AccessLiteral");
  uint8_t sum = 0;
  for (size_t at = 0; at < HandshakeValue.size(); ++at) sum += literal[6 + at] ^ HandshakeValue[at];
  const uint16_t code = (sum ^ -controller.Identity.CpuType) | (command.Compat ? 0 : controller.Identity.ModelCode);
  return Unlock(controller, command.Data == Answer().Bytes(ByteView(literal).first(6)).U16(code).Data);
}

Answer MutualHandshake(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t round = fields.U16();
  const ByteVector proof = fields.Bytes(16);
  if (round == 2) return Unlock(controller, proof == Masked(Products(), "AnswerMask2"));
  if (proof != Masked(Products(), "AnswerMask1")) return Refusal(AccessDenied);
  const ByteVector reversed = Answer().U32(W3 * W3).U32(W2 * W3).U32(W0 * W3).U32(W1 * W3).Data;
  return Answer().U16(round).Bytes(Masked(reversed, "ExpectedReply"));
}

// Which of the two keys is due depends on the link as well as the model, so either will do.
Answer KeyedAnswer(Controller& controller, const Command& command) {
  HmacKey own, siblings{};
  std::ranges::copy(KeyBytes("AnswerKey"), own.begin());
  for (const KeyTurn turn : {KeyTurn::Port, KeyTurn::Header, KeyTurn::Cpu}) SiblingKeyMix(turn, siblings.data());
  const auto signedWith = [&](const HmacKey& key) {
    return std::ranges::equal(command.Data, HmacSha256(key, Products()));
  };
  return Unlock(controller, signedWith(own) || signedWith(siblings));
}

Answer IdentityRead(Controller& controller, const Command&) {
  return controller.Identity.Encrypts ? Answer().U16(SessionFraming).U16(1).U16(1) : Refusal(UnknownCommand);
}

// Addresses go lowest byte first. The last one is the host's.
Answer SearchReply(Controller& controller, const Command&) {
  const std::string_view label = "SIM-1", comment = "A simulated controller";
  Answer answer;
  answer.Bytes(Hex("27 03 a8 c0 | 00 ff ff ff | 01 00 00 00 00 02")).Text(controller.Identity.ModelName, 16);
  answer.U16(label.size()).U16(comment.size()).U16(0);
  return answer.Text(std::string(label), 10, 0).Text(std::string(comment), 64, 0).Bytes(Hex("64 03 a8 c0"));
}

}  // namespace

ByteVector ControllerIdentity::Challenge() const {
  ByteVector words = Answer().U16(W0).U16(W1).U16(W2).U16(W3).Data;
  ByteVector placed(words.size());
  const ByteVector order = KeyBytes("ChallengeOrder");
  for (size_t at = 0; at < words.size(); ++at) {
    if (ChallengeMode != 0) {
      placed[order[at]] = words[at];
    } else {
      placed[at] = InRange(words[at] | 0x20, 'a', 'z') ? words[at] ^ 0x20 : words[at];
    }
  }
  const ByteVector masked = Masked(placed, ChallengeMode & 2 ? "SeriesText" : "ChallengeMask");
  return Answer().U8(ChallengeMode).Bytes(masked).U16(W0 + W1 + W2 + W3).Data;
}

void ServeIdentification(Controller& controller) {
  controller.Serve(0x0101, ModelRead);
  controller.Serve(0x0103, AccessCode);
  controller.Serve(0x0113, MutualHandshake);
  controller.Serve(0x0114, KeyedAnswer);
  controller.Serve(0x0162, IdentityRead);
  controller.Serve(0x0B11, SearchReply);
}

}  // namespace ztunit::standin

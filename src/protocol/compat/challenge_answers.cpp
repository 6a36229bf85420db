#include "protocol/compat/challenge_answers.h"

#include <algorithm>

#include "protocol/compat/links/relayed_frame.h"

namespace ztunit {
namespace {

constexpr bool InKeyFamily(uint16_t modelCode) { return (modelCode & 0xECC0) == 0x0440; }

Result HandshakeCommandVnY(CompatUnit& unit, uint8_t step, const HandshakeAnswers::Block& answer,
                           HandshakeAnswers::Block* reply) {
  Request request(unit, command::Handshake, &HeaderModule::HeaderSizeGetConnectVn);
  request.U16(step).Put(answer);
  ZT_TRY(ConnectRequestExchange(unit, request));
  return reply != nullptr ? request.CompatReply().Read(*reply) : Success;
}

}  // namespace

Result PeerHandshakeVnY(CompatUnit& unit, uint8_t mode, ChallengeView challenge) {
  return MutualHandshake(unit, mode, challenge, HandshakeCommandVnY);
}

Result AuthenticationAnswerVnY(CompatUnit& unit, uint16_t modelCode, ChallengeView challenge) {
  HmacKey key{};
  Digest answer;
  ZT_TRY(unit.ModuleDataSet(modelCode, key));
  ZT_TRY(KeyedAnswerMake(unit.Keys, key, challenge, answer));

  Request request(unit, command::AuthenticationAnswer, &HeaderModule::HeaderSizeGetConnectVn);
  request.Put(answer);
  return ConnectRequestExchange(unit, request);
}

Result ModuleKeyGet(CompatUnit& unit, Key selector, HmacKey& key) {
  uint32_t value = 0;
  ZT_TRY(unit.Keys.Get(selector, value));
  // A module that has no part in the key need not offer the entry.
  unit.PortProxy.SetPortData(value, key.data());
  unit.HeaderProxy.SetHeaderData(value, key.data());
  unit.CpuProxy.SetCpuData(value, key.data());
  return Success;
}

Result CompatUnit::ModuleDataSet(uint16_t modelCode, HmacKey& key) {
  if (modelCode == 0x026B || modelCode == 0x026C) return ModuleKeyGet(*this, Key::ModelSelector, key);
  if (InKeyFamily(modelCode)) return ModuleKeyGet(*this, Key::FamilySelector, key);
  ByteView own;
  ZT_TRY(Keys.Get(Key::AnswerKey, own));
  std::copy(own.begin(), own.end(), key.begin());
  return Success;
}

Result EtherModuleDataSet(CompatUnit& unit, uint16_t modelCode, HmacKey& key) {
  return ModuleKeyGet(unit, InKeyFamily(modelCode) ? Key::FamilySelector : Key::EtherSelector, key);
}

}  // namespace ztunit

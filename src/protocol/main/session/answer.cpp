#include "protocol/main/session/answer.h"

#include "protocol/compat/challenge_answers.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"

namespace ztunit {

Result MainUnit::AuthenticationKeyGet(uint16_t modelCode, HmacKey& key) {
  // This layer knows two more models than the compatible one.
  if (modelCode == 0x0266 || modelCode == 0x0267) return ModuleKeyGet(*this, Key::ModelSelector, key);
  return CompatUnit::ModuleDataSet(modelCode, key);
}

Result AuthenticationAnswer(MainUnit& unit, uint16_t modelCode, ChallengeView challenge) {
  HmacKey key{};
  Digest answer;
  ZT_TRY(unit.AuthenticationKeyGet(modelCode, key));
  ZT_TRY(KeyedAnswerMake(unit.Keys, key, challenge, answer));

  Request request(unit, command::AuthenticationAnswer);
  request.Put(answer);
  // Once only: this is itself part of the recoveries.
  return request.ExchangeOnce();
}

}  // namespace ztunit

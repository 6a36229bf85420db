#include "protocol/main/session/login.h"

#include <bit>

#include "crypto/hash.h"
#include "protocol/main/session/session.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/work_tables.h"

namespace ztunit {
namespace {

constexpr uint16_t AnyUser = 0xFFFF;

// Settles the hash type with what the controller says of its login procedure.
Result LoginOptionsCheck(MainUnit& unit, uint8_t& hashType) {
  std::array<uint16_t, 8> offer{};
  uint32_t remaining = 0;
  ZT_TRY(unit.WorkDeviceRead2(work_table::Authentication, 0, offer.size(), &remaining, offer.data()));
  uint8_t options = static_cast<uint8_t>(offer[7]);
  if (offer[1] != 1 || offer[2] != 1 || !(options & 1)) return UNIT_E_LOGIN_FAILED;

  // Options that differ are no obstacle: at a first login they always do.
  uint8_t level = 1;
  const Result settled = OptionFlagCheck(options, hashType, level, unit.Session.User.IsHeld());
  return InRange(settled, HASH_E_OPTION_6, HASH_E_OPTION_8) ? UNIT_E_LOGIN_FAILED : Success;
}

Result LoginExchange(MainUnit& unit, const UserNameField& name, const Digest& password, uint8_t hashType,
                     uint16_t expectedNumber, uint16_t& userNumber, SessionElement& session) {
  constexpr uint16_t Refused = 0x8000;
  const SessionSuspendScope anonymous(unit);

  std::array<uint8_t, 16> challenge;
  Request ask(unit, command::UserLoginChallenge);
  ask.Put(name).U16(expectedNumber);
  ZT_TRY(ask.Exchange());
  ZT_TRY(ask.Reply().Read(challenge, userNumber));
  if (expectedNumber != AnyUser && userNumber != expectedNumber) return UNIT_E_USER_MISMATCH;

  Digest proof;
  if (HashCalc(challenge, password, hashType, proof) != Success) return UNIT_E_LOGIN_FAILED;
  Request answer(unit, command::UserLoginAnswer);
  answer.Put(challenge).Put(proof);
  ZT_TRY(answer.Exchange());

  std::array<uint8_t, 16> seed;
  std::array<uint8_t, 16> unused;
  ZT_TRY(answer.Reply().Read(seed, unused, session.AuthSessionId));
  if (session.AuthSessionId == Refused) return UNIT_E_PASSWORD_LENGTH;
  return HashCalcWithRecord(seed, name, password, hashType, session.AuthSessionValue) == Success ? Success
                                                                                                 : UNIT_E_LOGIN_FAILED;
}

}  // namespace

UserNameField UserNameFieldMake(std::string_view name) {
  UserNameField field;
  Writer(field).Field(BytesOf(name), field.size());
  return field;
}

Result PasswordDigestMake(std::string_view password, Digest& digest) {
  std::array<uint8_t, 32> padded;
  if (!InRange(password.size(), 8, padded.size())) return UNIT_E_PASSWORD_LENGTH;
  Writer(padded).Field(BytesOf(password), padded.size());
  digest = Sha256Digest(padded);
  SecretClear(padded);
  return Success;
}

Result MainUnit::UserAuthenticationLogin(const char* name, const char* password, uint16_t* userNumber,
                                         UserSession* session) {
  if (name == nullptr || password == nullptr || userNumber == nullptr || session == nullptr)
    return UNIT_E_NULL_ARGUMENT;
  const uint16_t expectedNumber = *userNumber;
  *userNumber = 0;
  if (TextOf(name).size() > sizeof(UserNameField)) return UNIT_E_SIZE;
  Digest digest;
  ZT_TRY(PasswordDigestMake(password, digest));
  uint8_t hashType = HashTypeSha256;
  ZT_TRY(LoginOptionsCheck(*this, hashType));

  SessionElement granted;
  ZT_TRY(LoginExchange(*this, UserNameFieldMake(name), digest, hashType, expectedNumber, *userNumber, granted));
  Session.User = granted;
  // The session element goes into every later request, as after SetSessionID.
  RequestLimitsSet();
  *session = std::bit_cast<UserSession>(granted);
  return Success;
}

Result MainUnit::UserAuthenticationLogout(uint32_t mode) {
  if (mode > 1) return UNIT_E_MODE;
  Request request(*this, command::UserLogout);
  request.U16(mode);
  return request.Exchange();
}

Result MainUnit::SetSessionID(const UserSession* session) {
  if (session == nullptr) return UNIT_E_NULL_ARGUMENT;
  Session.User = std::bit_cast<SessionElement>(*session);
  RequestLimitsSet();
  return Success;
}

Result MainUnit::SecurityInformationInitialize() {
  const TimeoutScope patient(*this, ProtocolTimeout + 60'000);
  const Result result = Request(*this, command::SecurityInformationInitialize).Exchange();
  Session.User = {};
  return result;
}

Result MainUnit::SetAuthenticationForceFlag(uint32_t flag) {
  Session.AuthenticationForce = flag;
  return Success;
}

}  // namespace ztunit

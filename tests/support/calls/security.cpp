// Users and security keys.
#include "support/calls/notation.h"

namespace ztunit::test::calls {
namespace {

constexpr UserRecord Operator = {"operator", "another-password", 256, 0};
constexpr uint16_t KeyName[] = {'K', 'e', 'y', 0};

Result Login(Rig& rig) {
  return UserAuthenticationLogin(rig.Unit, "engineer", "demo-password", Held(uint16_t{0xFFFF}), Out());
}

Result KeyAuthenticate(Rig& rig) { return AuthenticationSecurityKey(rig.Unit, SecurityKey.data(), Out()); }

}  // namespace

Calls SecurityCalls() {
  return {
      {"UserAuthenticationLogin", Login},
      CALL_AFTER(Login(rig), UserAuthenticationLogout, 1),
      CALL(SetSessionID, Held(UserSession{1, {2, 3}})),
      CALL(SecurityInformationInitialize),
      CALL(SetAuthenticationForceFlag, 1),
      CALL_AFTER(Login(rig), UserInformationRegist, 1, 2, Held(Operator, Operator)),
      CALL_AFTER(Login(rig), UserInformationCountRead, Out()),
      CALL_AFTER(Login(rig), UserInfoWithExpDateRead, "operator", Out(), Out(), Room(4)),
      CALL_AFTER(Login(rig), AllUserInfoExpDateRead, Held(2), Room(2 * sizeof(UserRecord)), Room(2 * 2), Room(2 * 4)),
      CALL(UserAuthenticationEnable, 1, 1, 3, 2, 5, 10, 10, Held(Operator)),
      CALL(UserAuthenticationEnable2, 1, 1, 2, 4, 2, 5, 10, 10, Held(Operator)),
      CALL(UserAuthenticationSettingsRead, Out(), Out(), Out(), Out(), Out(), Out(), Out()),
      CALL(UserAuthenticationSettingsRead2, Out(), Out(), Out(), Out(), Out(), Out(), Out(), Out()),

      CALL(GetSecurityKeyName, Out(), Room(2 * ZT_SECURITY_KEY_NAME_MAX)),
      CALL_AFTER(CompulsionReleaseSecurityKey(rig.Unit), RegistSecurityKey, Held(ClockData{2024, 3, 15}),
                 Copy(RecordBytes(KeyName)), SecurityKey.data()),
      CALL(ReleaseSecurityKey, SecurityKey.data()),
      CALL(CompulsionReleaseSecurityKey),
      {"AuthenticationSecurityKey", KeyAuthenticate},
      CALL_AFTER(KeyAuthenticate(rig), CancelAuthenticationSecurityKey),
      CALL(SetSecurityKeyData, SecurityKey.data(), 0xFFFF, 0),
      CALL(GetSecurityKeyData, Out(), Out()),
      CALL(SetNewBlockPasswordMode),
      CALL(GetNewBlockPasswordMode, Out()),
      CALL(SetNewBlockPasswordRetryReadFlag, 1),
  };
}

}  // namespace ztunit::test::calls

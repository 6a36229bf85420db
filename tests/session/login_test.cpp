#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Login : public UnitTest {
 protected:
  void SetUp() override {
    Plc().Identity.Encrypts = true;
    Plc().Security.Users = {{"anna", {"password1", 3}}, {"bert", {std::string(32, 'p'), 4}}};
    Start();
  }

  Result LogIn(const std::string& name, const std::string& password, uint16_t expected = 0xFFFF) {
    Number = expected;
    return UserAuthenticationLogin(Unit, name.c_str(), password.c_str(), &Number, &Session);
  }

  // The session element of a further request.
  ByteVector Carried() {
    Expect("0b 19 ...");
    EXPECT_EQ(SetNewBlockPasswordMode(Unit), Success);
    return Commands().back().Extension[2];
  }

  uint16_t Number = 0;
  UserSession Session{};
};

TEST_F(Login, BeginsASessionThatLaterRequestsCarry) {
  EXPECT_EQ(LogIn("anna", "password1"), Success);
  EXPECT_EQ(Number, 3);
  EXPECT_EQ(ToHex(&Session, sizeof Session), ToHex(Plc().Security.Session));
  EXPECT_EQ(Sent(), Like("04 20 | ...", "01 31 | 'anna' 00*36 ff ff", "01 32 | 'sixteen bytes ?' '?' ..."));
  EXPECT_EQ(Carried(), Plc().Security.Session);

  EXPECT_EQ(LogIn("bert", std::string(32, 'p'), 4), Success);
  for (const Command& command : Commands()) EXPECT_FALSE(command.Extension.contains(2)) << command.Text();
  EXPECT_EQ(Carried(), Plc().Security.Session);
}

TEST_F(Login, AFailureKeepsTheFormerSession) {
  ASSERT_EQ(LogIn("anna", "password1"), Success);
  const ByteVector former = Plc().Security.Session;

  EXPECT_EQ(LogIn("anna", "password2"), MainEnd(standin::AccessDenied));
  EXPECT_EQ(LogIn("anna", "password1", 9), UNIT_E_USER_MISMATCH);
  EXPECT_EQ(Number, 3);
  Expect("01 32 ...").Reply("00*32 00 80");
  EXPECT_EQ(LogIn("anna", "password1"), UNIT_E_PASSWORD_LENGTH);
  Expect("01 32 ...").Reply("00*33");
  EXPECT_EQ(LogIn("anna", "password1"), UNIT_E_REPLY_INVALID);
  for (const size_t word : {1, 2, 7}) {
    Plc().Tables[WorkTables::Session][word] = 2;
    EXPECT_EQ(LogIn("anna", "password1"), UNIT_E_LOGIN_FAILED) << word;
    Plc().Tables[WorkTables::Session][word] = 1;
  }
  EXPECT_EQ(Carried(), former);
}

TEST_F(Login, BadArgumentsSendNothing) {
  EXPECT_EQ(UserAuthenticationLogin(Unit, "anna", "password1", nullptr, &Session), UNIT_E_NULL_ARGUMENT);
  EXPECT_EQ(LogIn(std::string(41, 'n'), "password1"), UNIT_E_SIZE);
  EXPECT_EQ(Number, 0);
  EXPECT_EQ(LogIn("anna", "7 chars"), UNIT_E_PASSWORD_LENGTH);
  EXPECT_EQ(LogIn("anna", std::string(33, 'p')), UNIT_E_PASSWORD_LENGTH);
  EXPECT_EQ(UserAuthenticationLogout(Unit, 2), UNIT_E_MODE);
  EXPECT_EQ(SetSessionID(Unit, nullptr), UNIT_E_NULL_ARGUMENT);
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(Login, TheSessionOutlivesALogoutButNotEvenAFailedInitialisation) {
  ASSERT_EQ(LogIn("anna", "password1"), Success);
  Expect("11 31 | 00 00").Reply("");
  EXPECT_EQ(UserAuthenticationLogout(Unit, 0), Success);
  EXPECT_EQ(Carried().size(), 18u);

  Expect("11 30").Within(65'000).EndCode(0x4031);
  EXPECT_EQ(SecurityInformationInitialize(Unit), MainEnd(0x4031));
  EXPECT_EQ(Port().TimeOut, 5000u);
  EXPECT_EQ(Carried(), ByteVector());
}

}  // namespace
}  // namespace ztunit::test

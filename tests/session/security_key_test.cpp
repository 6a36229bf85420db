#include <gmock/gmock.h>

#include <functional>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class SecurityKey : public UnitTest {
 protected:
  std::pair<int, int> KeySession() {
    uint16_t session = 0, sequence = 0;
    EXPECT_EQ(GetSecurityKeyData(Unit, &session, &sequence), Success);
    return {session, sequence};
  }

  const std::pair<int, int> NoKeySession{0xFFFF, 192};
  const ByteVector Key = SomeBytes(32);
};

TEST_F(SecurityKey, IsRegisteredNamedAndReleased) {
  SecurityKeyInstall(Plc());
  Start();
  const ClockData date{2024, 2, 29, 4, 13, 14, 15};
  const Words name{'A', ' ', 0x3042, 0};
  ClockData readDate{};
  Words readName(4, 0xEEEE);
  EXPECT_EQ(GetSecurityKeyName(Unit, &readDate, readName.data()), UNIT_E_NO_SECURITY_KEY);
  EXPECT_EQ(ReleaseSecurityKey(Unit, Key.data()), UNIT_E_NO_SECURITY_KEY);
  Words longName(258, 'n');
  longName.back() = 0;
  EXPECT_EQ(RegistSecurityKey(Unit, &date, longName.data(), Key.data()), UNIT_E_SIZE);

  Expect("11 41 | e8 02 1d 0d 0e 0f 04 07 | 41 00 20 00 42 30 20 00 ... 20 00 " + ToHex(Key) + " ?? ?? ?? ??");
  EXPECT_EQ(RegistSecurityKey(Unit, &date, name.data(), Key.data()), Success);
  EXPECT_EQ(RegistSecurityKey(Unit, &date, name.data(), Key.data()), UNIT_E_SECURITY_KEY_EXISTS);
  EXPECT_EQ(GetSecurityKeyName(Unit, &readDate, readName.data()), Success);
  EXPECT_EQ(ToHex(&readDate, sizeof readDate), ToHex(&date, sizeof date));
  EXPECT_EQ(readName, Words({'A', ' ', 0x3042, 0xEEEE}));

  EXPECT_EQ(ReleaseSecurityKey(Unit, ByteVector(32).data()), UNIT_E_SECURITY_KEY_EMPTY);
  EXPECT_EQ(ReleaseSecurityKey(Unit, ByteVector(32, 1).data()), MainEnd(standin::AccessDenied));
  Forget();
  SetSecurityKeyData(Unit, nullptr, 5, 7);
  EXPECT_EQ(ReleaseSecurityKey(Unit, Key.data()), Success);
  EXPECT_EQ(SentCodes(), "11 43, 04 01, 04 01, 01 42, 01 43, 11 42, 04 01");
  EXPECT_EQ(KeySession(), NoKeySession);
}

TEST_F(SecurityKey, TheWaitForAChangeEndsWithItsOutcomeOrInTime) {
  Start();
  On("11 44").Reply("");
  Plc().Tables[WorkTables::KeyResult][0] = 0x80;  // an earlier registration's
  EXPECT_EQ(CompulsionReleaseSecurityKey(Unit), UNIT_E_LINE_TIMEOUT);

  Forget();
  At(4).Reply("00 82 00 00 34 12 00*10");
  EXPECT_EQ(CompulsionReleaseSecurityKey(Unit), CompatEnd(0x1234));
  EXPECT_THAT(Clock.Sleeps, ::testing::ElementsAre(100, 100, 100));

  CancelAt(3);
  EXPECT_EQ(CompulsionReleaseSecurityKey(Unit), UNIT_E_CANCELLED);
}

TEST_F(SecurityKey, ASessionIsBegunInEitherModeAndCancelled) {
  SecurityKeyInstall(Plc(), Key);
  Start("EtherPlcTnToVnZ");
  EXPECT_EQ(CancelAuthenticationSecurityKey(Unit), Success);
  EXPECT_EQ(SentCodes(), "");

  uint16_t session = 0;
  EXPECT_EQ(AuthenticationSecurityKey(Unit, Key.data(), &session), Success);
  Plc().Tables[WorkTables::SecurityKey][1] = 0;
  Expect("01 43 | 02 00 " + ToHex(Key));
  EXPECT_EQ(AuthenticationSecurityKey(Unit, Key.data(), &session), Success);
  EXPECT_EQ(session, 2);

  At(1).EndCode(0x4031);
  EXPECT_EQ(CancelAuthenticationSecurityKey(Unit), MainEnd(0x4031));
  EXPECT_EQ(KeySession(), std::pair(2, 192));
  EXPECT_EQ(CancelAuthenticationSecurityKey(Unit), Success);
  EXPECT_EQ(KeySession(), NoKeySession);
}

TEST_F(SecurityKey, ARefusedRequestGetsOneAuthentication) {
  for (const char* route : {"EtherPlcTn", "EtherVEU1VnToTn", "SerialPlcTn"}) {
    for (const bool encrypts : {false, true}) {
      SCOPED_TRACE(route + std::string(encrypts ? ", encrypted" : ""));
      Reset();
      Plc().Identity.Encrypts = encrypts;
      SecurityKeyInstall(Plc(), Key);
      Start(route);
      SetSecurityKeyData(Unit, Key.data(), 0xFFFF, 192);
      uint16_t mode = 0;

      Expect("0b 19 | 00 00").EndCode(0x4410);
      Expect("0b 19 | 00 00").Reply("10 10");
      EXPECT_EQ(GetNewBlockPasswordMode(Unit, &mode), Success);
      EXPECT_EQ(mode, 0x1010);
      const std::vector<Command> commands = Commands();
      EXPECT_NE(commands.front().Serial, commands.back().Serial);

      On("0b 19 ...").EndCode(0x4410);
      EXPECT_EQ(SetNewBlockPasswordMode(Unit), MainEnd(0x4410));
      EXPECT_EQ(SentCodes(), "0b 19, 04 01, 04 01, 01 42, 01 43, 0b 19");

      On("01 43 ...").EndCode(0x4410);
      EXPECT_EQ(SetNewBlockPasswordMode(Unit), MainEnd(0x4410));
      EXPECT_EQ(SentCodes(), "0b 19, 04 01, 04 01, 01 42, 01 43");
    }
  }
}

TEST_F(SecurityKey, ARefusedProofIsNotRetriedWithTheStoredKey) {
  const ByteVector wrongKey(32, 1);
  const auto authenticate = [&] {
    uint16_t session = 0xEEEE;
    const Result result = AuthenticationSecurityKey(Unit, wrongKey.data(), &session);
    EXPECT_EQ(session, 0xEEEE);
    return result;
  };
  const auto release = [&] { return ReleaseSecurityKey(Unit, wrongKey.data()); };
  for (const auto& operation : {std::function<Result()>(authenticate), std::function<Result()>(release)}) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(held ? "a key session held" : "no key session");
      Reset();
      SecurityKeyInstall(Plc(), Key);
      Start("EtherPlcTnToVnZ");
      SetSecurityKeyData(Unit, Key.data(), held ? 5 : 0xFFFF, held ? 7 : 192);
      Forget();

      Expect("01 43 ...").EndCode(0x4410);
      EXPECT_EQ(operation(), MainEnd(0x4410));
      EXPECT_EQ(SentCodes(), held ? "11 43, 04 01, 04 01, 01 42, 01 43" : "04 01, 04 01, 01 42, 01 43");
      EXPECT_EQ(KeySession(), NoKeySession);
    }
  }
}

// What a failed call began on the controller, it ends: a proof that was answered, and an authentication whose release
// the controller did not take. Only a reply shows that a request was taken, a cancel in its place included.
TEST_F(SecurityKey, AFailedCallEndsTheAuthenticationItMade) {
  enum Fault { Refused, Silent, Cancelled, Unanswered };
  struct Case {
    bool Release;
    uint32_t At;
    Fault Failure;
    Result Answer;
    const char* Codes;  // from the proof on
    bool RefuseTheEnd = false;
  };
  const Case cases[] = {
      {false, 4, Cancelled, UNIT_E_CANCELLED, "01 43, 11 43"},
      {false, 4, Unanswered, UNIT_E_CANCELLED, "01 43"},
      {false, 4, Refused, MainEnd(0x4031), "01 43"},
      {true, 4, Cancelled, UNIT_E_CANCELLED, "01 43, 11 43"},
      {true, 5, Refused, MainEnd(0x4031), "01 43, 11 42, 11 43"},
      {true, 5, Silent, UNIT_E_LINE_TIMEOUT, "01 43, 11 42, 11 43"},
      {true, 5, Unanswered, UNIT_E_CANCELLED, "01 43, 11 42, 11 43"},
      {true, 5, Cancelled, UNIT_E_CANCELLED, "01 43, 11 42"},
      {true, 5, Refused, MainEnd(0x4031), "01 43, 11 42, 11 43", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.Release ? "release" : "authentication") << ", request " << c.At
                                      << ", fault " << int(c.Failure) << (c.RefuseTheEnd ? ", its end refused" : ""));
    Reset();
    SecurityKeyInstall(Plc(), Key);
    Start("EtherPlcTnToVnZ");
    const auto cancel = [this] { RequestCancel(Unit, 1); };
    if (c.Failure == Refused) At(c.At).EndCode(0x4031);
    if (c.Failure == Silent) At(c.At).Silence();
    if (c.Failure == Cancelled) At(c.At).Run(cancel);
    if (c.Failure == Unanswered) At(c.At).Silence().Run(cancel);
    if (c.RefuseTheEnd) At(c.At + 1).EndCode(0x4031);
    uint16_t session = 0xEEEE;
    EXPECT_EQ(c.Release ? ReleaseSecurityKey(Unit, Key.data()) : AuthenticationSecurityKey(Unit, Key.data(), &session),
              c.Answer);
    EXPECT_EQ(SentCodes(), std::string("04 01, 04 01, 01 42, ") + c.Codes);
    EXPECT_EQ(session, 0xEEEE);
    RequestCancel(Unit, 0);
    EXPECT_EQ(Plc().Security.KeyAuthenticated, c.RefuseTheEnd);
    EXPECT_EQ(KeySession(), c.RefuseTheEnd ? std::pair(1, 192) : NoKeySession);
  }
}

TEST_F(SecurityKey, TheRequestAndNotARecoverysHandshakeIsResent) {
  for (const char* route : {"EtherPlcTn", "SerialPlcTn"}) {
    Reset();
    SecurityKeyInstall(Plc(), Key);
    Start(route);
    SetSecurityKeyData(Unit, Key.data(), 0xFFFF, 192);
    for (const uint16_t endCode : {0x4006, 0x4410, 0}) Expect("0b 19 | 01 00").EndCode(endCode);
    EXPECT_EQ(SetNewBlockPasswordMode(Unit), Success) << route;
    EXPECT_EQ(SentCodes(), "0b 19, 01 14, 0b 19, 04 01, 04 01, 01 42, 01 43, 0b 19") << route;
  }
}

}  // namespace
}  // namespace ztunit::test

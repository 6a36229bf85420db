#include "protocol/compat/challenge_answers.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/answer.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Challenges : public UnitTest {
 protected:
  MainUnit& Main() { return *static_cast<MainUnit*>(Unit); }
  CompatUnit& Compat() { return *static_cast<CompatUnit*>(Unit); }

  // The controller's challenge, as it comes with the given mode.
  ChallengeView Offered(uint8_t mode) {
    Plc().Identity.ChallengeMode = mode;
    offered_ = Plc().Identity.Challenge();
    return ChallengeView(&offered_[1], ChallengeSize);
  }

  // The selector that the sibling modules were given, if any.
  std::string SelectorAsked() {
    const Lines calls = Port().Calls.Take({"SetPortData"});
    return calls.empty() ? "" : calls[0].substr(calls[0].find(' ') + 1);
  }

 private:
  ByteVector offered_;
};

TEST_F(Challenges, TheKeyedAnswerIsTheHmacOfTheProducts) {
  Start("SerialPlcTn");
  // The words 1, 2, 3 and 0x8000.
  std::array<uint8_t, 10> challenge{0xD3, 0x67, 0x72, 0x68, 0x65, 0x73, 0x2D, 0x57, 0x06, 0x80};
  Expect("01 14 | e6 75 27 e0 00 f0 b7 ef cf d6 3b 49 8c 71 3a 93 9a 94 42 48 66 8d c8 f3 74 7e d7 99 79 8c 9c 96")
      .EndCode(0x4006);
  EXPECT_EQ(AuthenticationAnswer(Main(), 0x0265, challenge), MainEnd(0x4006));
  ++challenge[8];
  EXPECT_EQ(AuthenticationAnswer(Main(), 0x0265, challenge), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(SentCodes(), "01 14");
}

TEST_F(Challenges, TheKeyDependsOnModelLayerAndLink) {
  const struct {
    uint16_t Model;
    const char *Main, *Compat, *Ethernet;
  } cases[] = {
      {0x0265, "", "", "3"},   {0x0266, "2", "", "3"},  {0x0267, "2", "", "3"},  {0x026B, "2", "2", "3"},
      {0x026C, "2", "2", "3"}, {0x0440, "1", "1", "1"}, {0x1443, "1", "1", "1"}, {0x0480, "", "", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Model);
    Start("SerialPlcTn");
    EXPECT_EQ(AuthenticationAnswer(Main(), c.Model, Offered(2)), Success);
    EXPECT_EQ(SelectorAsked(), c.Main);
    EXPECT_EQ(AuthenticationAnswerVnY(Compat(), c.Model, Offered(2)), Success);
    EXPECT_EQ(SelectorAsked(), c.Compat);
    Start("EtherPlcTn");
    EXPECT_EQ(AuthenticationAnswer(Main(), c.Model, Offered(2)), Success);
    EXPECT_EQ(SelectorAsked(), c.Ethernet);
    Start("EtherPlcTnToVnY");
    EXPECT_EQ(AuthenticationAnswerVnY(Compat(), c.Model, Offered(2)), Success);
    EXPECT_EQ(SelectorAsked(), c.Ethernet);
  }
}

TEST_F(Challenges, TheMutualHandshakeChecksTheWholeReplyButNotItsCase) {
  const struct {
    uint8_t Mode;
    size_t Place;
    uint8_t Flipped;
    Result Answer;
  } cases[] = {
      {0, 0, 0x00, Success},
      {1, 0, 0x00, Success},
      {1, 0, 0x20, Success},
      {1, 0, 0x01, UNIT_E_REPLY_INVALID},
      {1, 15, 0x20, UNIT_E_REPLY_INVALID},  // the last byte is no letter
  };
  Start("EtherPlcTnToVnY");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Station().Mutate = [&](const Command&, Answer& answer) {
      if (answer.Data.size() >= 16) answer.Data[answer.Data.size() - 16 + c.Place] ^= c.Flipped;
    };
    EXPECT_EQ(PeerHandshakeVnY(Compat(), c.Mode, Offered(c.Mode)), c.Answer);
    EXPECT_EQ(SentCodes(), c.Answer == Success ? "01 13, 01 13" : "01 13");
  }
}

TEST_F(Challenges, NothingIsSentWithoutSoundKeyMaterial) {
  Start("EtherPlcTnToVnY");
  Registry.DeleteValue(KeysKey, "AnswerMask2");
  EXPECT_EQ(PeerHandshakeVnY(Compat(), 0, Offered(0)), UNIT_E_MODULE_VALUE);
  Registry.SetBinary(KeysKey, "ChallengeOrder", Hex("00 01 02 03 04 05 06 ff"));
  EXPECT_EQ(AuthenticationAnswerVnY(Compat(), 0x0440, Offered(2)), UNIT_E_MODULE_VALUE);
  EXPECT_EQ(SentCodes(), "");

  Registry.SetBinary(KeysKey, "AnswerMask2", standin::KeyBytes("AnswerMask2"));
  EXPECT_EQ(PeerHandshakeVnY(Compat(), 0, Offered(0)), Success);
}

}  // namespace
}  // namespace ztunit::test

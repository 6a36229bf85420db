#include "support/link_test.h"

namespace ztunit::test {
namespace {

using SerialModule = LinkTest;

TEST_F(SerialModule, OpenAgreesTheSpeedAndGreetsNoCpu) {
  const char* const Silent = nullptr;
  const struct {
    const char* First;   // the speed byte and the status word, at the wanted 57,600 baud
    const char* Second;  // the same at 9,600 baud
    Result Expected;
    const char* Line;
  } cases[] = {
      {"13 40 b0", Silent, Success, "Open 57600"},
      {"0f 41 e5", Silent, Success, "Open 57600"},
      {"03 40 b0", Silent, UNIT_E_LINE_BAUD, "Open 57600, Close"},
      {"0f 41 04", Silent, UNIT_E_CPU_MISMATCH, "Open 57600, Close"},
      {Silent, "03 2f 66", Success, "Open 57600, Close, Open 9600, Close, Open 38400"},
      {Silent, "0f 30 66", Success, "Open 57600, Close, Open 9600, Close, Open 57600"},
      {Silent, "05 40 b0", UNIT_E_LINE_BAUD, "Open 57600, Close, Open 9600, Close"},
      {Silent, "06 40 b0", UNIT_E_LINE_BAUD, "Open 57600, Close, Open 9600, Close"},
      {Silent, "01 40 66", UNIT_E_CPU_MISMATCH, "Open 57600, Close, Open 9600, Close"},
      {Silent, Silent, UNIT_E_LINE_TIMEOUT, "Open 57600, Close, Open 9600, Close"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Reset();
    Parameter.BaudRate = 57'600;
    for (const char* fields : {row.First, row.Second}) {
      fields ? Port().AnswerWith({std::string("00 10 02 ff ff fc ") + fields + " 10 03"}) : Port().AnswerWith({});
    }
    EXPECT_EQ(OpenNew("SerialTSU1TnToVn"), row.Expected);
    EXPECT_EQ(Clock.Sleeps, row.Expected == Success ? Sleeps{200} : Sleeps{});

    std::string line;
    for (const std::string& call : Port().Calls.Take({"Open", "Close", "DataSend"})) {
      if (call != "DataSend 00 10 02 ff ff fc 04 10 03") line += (line.empty() ? "" : ", ") + call;
    }
    EXPECT_EQ(line, row.Line);
  }
}

TEST_F(SerialModule, ALineThatCannotTakeTheFallbackSpeedIsClosed) {
  Create("SerialTSU1TnToVn");
  Port().AnswerWith({});
  // Without the speed of the line opened again, it is switched to the fallback.
  Port().Calls.Fail("BaudRateGet", 0x01808999, 2);
  Port().Calls.Fail("ChangeCommControl", 0x01808998);
  EXPECT_EQ(Open(Unit, &Parameter), 0x01808998u);
  EXPECT_EQ(Steps({"Open", "ChangeCommControl", "Close"}), "Open Close Open ChangeCommControl Close");
  EXPECT_EQ(Read(), UNIT_E_NOT_OPEN);
}

TEST_F(SerialModule, TriesAgainWithoutRenewingTheLine) {
  const auto refusal = [](const std::string& code) {
    return "< 00*6 length 9c 00 04 00 " + code + " 04 01 serial 00 00 >";
  };
  const struct {
    standin::Delivery Wire;
    uint32_t WaitingCount;
    Result Expected;
    bool Repeats;
    Sleeps Slept = {};
  } cases[] = {
      {UNIT_E_LINE_TIMEOUT, 0, UNIT_E_LINE_TIMEOUT, true},
      {"10 02 00*6 01 00 9c 10 03 '9E'", 0, UNIT_E_REPLY_SUM, true},
      {"10 02 10 05", 0, UNIT_E_REPLY_INVALID, false},
      {"10 02 10 05", 300, UNIT_E_REPLY_INVALID, true, {300, 300}},
      {refusal("45 42"), 0, MainEnd(0x4245), true, {50, 50}},
      {refusal("06 40"), 0, MainEnd(0x4006), false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Reset();
    Start("SerialVSU1VnToTn");
    WaitingCountWrite(Unit, row.WaitingCount);
    for (int i = 0; i < 3; ++i) Port().AnswerWith({row.Wire});
    EXPECT_EQ(Read(), row.Expected);
    EXPECT_EQ(Steps({"DataSend", "RetryCountWrite", "Close"}),
              row.Repeats ? "DataSend RetryCountWrite DataSend RetryCountWrite DataSend" : "DataSend");
    EXPECT_EQ(Clock.Sleeps, row.Slept);
  }
}

TEST_F(SerialModule, RunsNoEthernetTests) {
  Start("SerialTSU1TnToVn");
  EXPECT_EQ(EtherPingTest(Unit, 0, 1, 2, "1.2.3.4", 1), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(EtherPutoutErr(Unit, 0, 1, 2), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(Steps(), "");
}

}  // namespace
}  // namespace ztunit::test

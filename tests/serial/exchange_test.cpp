// The main layer's exchange on the CPU's own serial port.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using Sleeps = std::vector<uint32_t>;

// A reply frame from its kind byte on.
std::string Frame(const std::string& body) { return "< 00*6 length " + body + " > "; }
const std::string Good = Frame("9c 00 04 00 00 00 | 04 01 serial 00 00 34 12");
const std::string Stale = Frame("9c 00 04 00 00 00 | 04 01 stale 00 00 ff ff");

class SerialExchange : public UnitTest {
 protected:
  Result Read() {
    int32_t points = 0;
    return DeviceRead(Unit, Name("D0"), 1, &points, &Word);
  }

  uint16_t Word = 0;
};

TEST_F(SerialExchange, DleBytesAreDoubledBothWaysWhateverPiecesTheyArriveIn) {
  Start("SerialPlcTn");
  const Words written(960, 0x1010);
  int32_t points = 0;
  ASSERT_EQ(DeviceWrite(Unit, Name("D16"), 1, &points, written.data()), Success);
  EXPECT_EQ(Port().Calls.Take(),
            Like("SetCommunicationFlag 5", "SetCommunicationFlag 3", "CommModemStatusGet",
                 "DataSend 10 02 00 00 ff ff 03 00 14 00 1c 00 02 00 | 14 01 serial 00 00 a8 00 10 10 00 00 00 01 00 "
                 "10 10 10 10 | 10 03 ?? ??",
                 "DataReceive", "SetCommunicationFlag 6", "SetCommunicationFlag 4"));

  ASSERT_EQ(DeviceWrite(Unit, Name("D0"), 960, &points, written.data()), Success);
  for (const uint32_t limit : {1, 7, 5000}) {
    Port().ReceiveLimit = limit;
    Words read(960);
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, read.data()), Success);
    EXPECT_EQ(read, written);
  }
}

TEST_F(SerialExchange, JudgesEachReply) {
  const struct {
    const char* What;
    std::string Wire;
    Result Expected;
    size_t Sends;
  } cases[] = {
      {"two foreign frames in the same receive", Stale + Stale + Good, Success, 1},
      {"three foreign frames", Stale + Stale + Stale + Good, UNIT_E_REPLY_INVALID, 1},
      {"another kind", Frame("1c 00 04 00 00 00 | 04 01 serial 00 00 ff ff") + Good, Success, 1},
      {"another main code", Frame("9c 00 04 00 00 00 | 05 01 serial 00 00 ff ff") + Good, Success, 1},
      {"another sub code", Frame("9c 00 04 00 00 00 | 04 02 serial 00 00 ff ff") + Good, Success, 1},
      {"a frame that ends early", Frame("9c 00") + Good, Success, 1},
      {"no start mark", "00 " + Good, UNIT_E_REPLY_INVALID, 1},
      {"a lone DLE", "10 02 00 10 05", UNIT_E_REPLY_INVALID, 1},
      {"an endless frame", "10 02 00*4300", UNIT_E_REPLY_INVALID, 1},
      {"too little data", Frame("9c 00 04 00 00 00 | 04 01 serial 00 00 34"), UNIT_E_REPLY_INVALID, 1},
      {"a wrong length word", "< 00*6 0d 00 9c 00 04 00 00 00 | 04 01 serial 00 00 34 12 >", UNIT_E_REPLY_SUM, 3},
      {"a wrong sum", "10 02 00*6 01 00 9c 10 03 '9E'", UNIT_E_REPLY_SUM, 3},
      {"a locked relay", Frame("9c 00 04 00 01 c2 | 04 01 serial 00 00"), MainEnd(0xC205), 1},
      {"a locked network", Frame("9c 00 04 00 01 e2 | 04 01 serial 00 00"), MainEnd(0xE205), 1},
  };
  for (const auto& [what, wire, expected, sends] : cases) {
    SCOPED_TRACE(what);
    Reset();
    Start("SerialPlcTn");
    Word = 0;
    Port().ReceiveLimit = Parameter.BufferSize;
    for (int i = 0; i < 3; ++i) Port().AnswerWith({wire});
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(Word, expected == Success ? 0x1234 : 0);
    EXPECT_EQ(Port().Calls.Count("DataSend"), sends);
  }
}

TEST_F(SerialExchange, TheLinkStartsAfreshBetweenTries) {
  Parameter.NetworkNumber = 1;
  Parameter.StationNumber = 3;
  Start("SerialPlcTn");
  On("04 01 | ...").Silence();
  EXPECT_EQ(Read(), UNIT_E_LINE_TIMEOUT);

  const std::vector<Command> commands = Commands();
  ASSERT_EQ(commands.size(), 5u);
  for (const size_t resend : {2, 4}) {
    EXPECT_EQ(commands[resend - 1].Code, 0x0114);
    EXPECT_EQ(commands[resend - 1].To, (Destination{0, 255, 0x3FF}));
    EXPECT_EQ(commands[resend].Serial, commands[0].Serial);
    EXPECT_EQ(commands[resend].To, (Destination{1, 3, 0x3FF}));
  }
  EXPECT_EQ(Port().Calls.Take({"Open", "Close", "RetryCountWrite"}),
            Like("Close", "Open 115200", "RetryCountWrite 0", "Close", "Open 115200", "RetryCountWrite 0",
                 "RetryCountWrite 0"));
}

TEST_F(SerialExchange, ARestartedControllerGetsTheHandshakeAndThenTheRequest) {
  Plc().Identity.ModelCode = 0x0041;
  Plc().Devices.Set("D0", {7});
  Start("SerialPlcTn");
  Plc().Identity.Locked = true;
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Word, 7);
  EXPECT_EQ(SentCodes(), "04 01, 01 01, 01 03, 04 01");
}

TEST_F(SerialExchange, TheKeyRetryAfterARecoveryResendsTheRealRequest) {
  Plc().Identity.Encrypts = true;
  Plc().Devices.Set("D0", {7});
  const ByteVector key = SomeBytes(32);
  standin::SecurityKeyInstall(Plc(), key);
  Start("SerialPlcTn");
  ASSERT_EQ(SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192), Success);
  At(1).EndCode(0x4006);
  At(3).EndCode(0x4410);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(SentCodes(), Like("04 01, 01 14, 04 01, ... 01 43, 04 01"));
  EXPECT_EQ(Word, 7);
}

TEST_F(SerialExchange, WaitsBeforeItTriesAgain) {
  Start("SerialPlcTn");
  Expect("04 01 | ...").EndCode(0x4245);
  Expect("04 01 | ...").EndCode(0x4248);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Clock.Sleeps, (Sleeps{50, 50}));

  Forget();
  WaitingCountWrite(Unit, 300);
  Port().AnswerWith({"ff ff"});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Clock.Sleeps, Sleeps{300});
}

// Three tries take two waits, whether the controller is busy or its replies are broken.
TEST_F(SerialExchange, TheRequestWaitsOnlyBetweenItsTries) {
  const auto tries = [this] { return std::ranges::count(Commands(), 0x0401, &Command::Code); };
  for (const char* route : {"SerialPlcTn", "SerialPlcTnToVF", "SerialTSU1TnToVF", "SerialYHmiTnToVF"}) {
    SCOPED_TRACE(route);
    const auto begin = [&] {
      Reset();
      Start(route);
    };
    begin();
    On("04 01 | ...").EndCode(0x4245);
    EXPECT_EQ(Read(), MainEnd(0x4245));
    EXPECT_EQ(std::ranges::count(Clock.Sleeps, 50), 2);
    EXPECT_EQ(tries(), 3);

    begin();
    WaitingCountWrite(Unit, 300);
    bool broken = false;
    On("04 01 | ...").Run([&] { broken = true; });
    Port().Tamper = [&](ByteVector& frame) {
      if (std::exchange(broken, false)) frame = Hex("ff ff");
    };
    EXPECT_EQ(Read(), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(std::ranges::count(Clock.Sleeps, 300), 2);
    EXPECT_EQ(tries(), 3);
  }
}

TEST_F(SerialExchange, ARawExchangeWaitsOnlyBetweenItsTries) {
  const struct {
    std::vector<standin::Delivery> Wires;  // one for each try
    Result Expected;
    Sleeps Slept;
  } cases[] = {
      {{"10 02 10 05", "10 02 10 05", "10 02 10 05"}, UNIT_E_REPLY_INVALID, {300, 300}},
      {{"10 02 10 05", "10 02 10 05", "10 02 41 10 03 'zz'"}, Success, {300, 300}},
      {{UNIT_E_LINE_TIMEOUT, UNIT_E_LINE_TIMEOUT, UNIT_E_LINE_TIMEOUT}, UNIT_E_LINE_TIMEOUT, {}},
  };
  Start("SerialPlcTn");
  WaitingCountWrite(Unit, 300);
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    Forget();
    for (const standin::Delivery& wire : row.Wires) Port().AnswerWith({wire});
    uint8_t reply[8];
    int32_t replyLength = 8;
    EXPECT_EQ(DataSendReceive(Unit, 2, "hi", &replyLength, reply), row.Expected);
    EXPECT_EQ(Clock.Sleeps, row.Slept);
    EXPECT_EQ(Port().Calls.Count("DataSend"), 3u);
  }
}

TEST_F(SerialExchange, ARecoveryThatFindsNobodyReopensThePort) {
  Start("SerialPlcTn");
  for (int silences = 0; silences < 4; ++silences) Port().AnswerWith({});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Port().Calls.Take({"Open", "Close"}),
            Like("Close", "Open 115200", "Close", "Open 9600", "Close", "Open 115200"));
}

TEST_F(SerialExchange, ARecoveryThatFailsAtTheFallbackSpeedReopensAtTheLinesOwn) {
  const struct {
    const char* What;
    std::vector<std::pair<const char*, uint32_t>> Failures;  // entry, which call from the recovery on
    Lines Calls;
  } cases[] = {
      {"not opened", {{"Open", 2}}, {"Close", "Open 115200", "Close", "Open 9600", "Open 115200"}},
      {"not switched",
       {{"BaudRateGet", 2}, {"ChangeCommControl", 1}},
       {"Close", "Open 115200", "Close", "Open 9600", "Close", "Open 115200"}},
  };
  for (const char* route : {"SerialPlcTn", "SerialPlcTnToVF", "SerialTSU1TnToVF", "SerialYHmiTn"}) {
    for (const auto& [what, failures, calls] : cases) {
      SCOPED_TRACE(testing::Message() << route << ", " << what);
      Reset();
      Start(route);
      Port().AnswerWith({});  // the request
      Port().AnswerWith({});  // the link check at the line's speed
      for (const auto& [entry, call] : failures) Port().Calls.Fail(entry, UNIT_E_LINE_CONNECTION, call);
      EXPECT_EQ(Read(), Success);
      EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), calls);
    }
  }
}

// However the line is renewed, it receives the next try as before, also where a relaying device opened it.
TEST_F(SerialExchange, ARenewedLineReceivesTheNextTry) {
  for (const char* route : {"SerialPlcTnToVF", "SerialTSU1TnToVF", "SerialYHmiTnToVF"}) {
    for (const bool answered : {true, false}) {
      SCOPED_TRACE(testing::Message() << route << (answered ? ", renewed" : ", reopened after a silent renewal"));
      Reset();
      Plc().Devices.Set("D0", {7});
      Start(route);
      if (answered) {
        Expect("04 01 | ...").EndCode(0x4245);
      } else {
        for (int silences = 0; silences < 4; ++silences) Port().AnswerWith({});
      }
      EXPECT_EQ(Read(), Success);
      EXPECT_EQ(Word, 7);
      EXPECT_EQ(std::ranges::count(Commands(), 0x0401, &Command::Code), answered ? 2 : 1);
      EXPECT_EQ(Read(), Success);
    }
  }
}

TEST_F(SerialExchange, AMultidropLineIsOnlyClosed) {
  Parameter.TargetType = 104;
  Parameter.StationNumber = 3;
  Start("SerialPlcTn");
  Port().AnswerWith({});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), Like("Close"));
}

TEST_F(SerialExchange, StopsForACancelAndForDeadModemLines) {
  Start("SerialPlcTn");
  CancelAt(1);
  EXPECT_EQ(Read(), UNIT_E_CANCELLED);
  RequestCancel(Unit, 0);

  Forget();
  Port().ModemStatus = 0xC0;
  EXPECT_EQ(Read(), UNIT_E_LINE_MODEM);
  EXPECT_EQ(Port().Calls.Take(), Like("SetCommunicationFlag 5", "SetCommunicationFlag 3", "CommModemStatusGet"));
}

TEST_F(SerialExchange, ARawReplyIsBoundedByTheHostsRoomAndByTheBuffer) {
  const struct {
    std::string Wire;
    int32_t Room;
    Result Expected;
    int32_t Length;
  } cases[] = {
      {"10 02 41 10 10 42 10 03 'zz'", 9, Success, 9},
      {"10 02 41 10 10 42 10 03 'zz'", 7, UNIT_E_SIZE, 9},
      {"10 02 41 10 10 42 10 03 'zz'", 6, UNIT_E_REPLY_INVALID, 6},
      {"10 02 00*4219 10 03 'zz'", 5000, UNIT_E_REPLY_INVALID, 5000},
      {"", 0, Success, 0},
      {"", -1, UNIT_E_SIZE, -1},
  };
  for (const auto& [wire, room, expected, length] : cases) {
    Reset();
    Start("SerialPlcTn");
    Port().AnswerWith({wire});
    ByteVector reply(std::max(room, 0));
    int32_t replyLength = room;
    EXPECT_EQ(DataSendReceive(Unit, 2, "hi", &replyLength, reply.data()), expected) << room;
    EXPECT_EQ(replyLength, length);
    if (room == 9) {
      EXPECT_EQ(reply, Like("10 02 41 10 42 10 03 'zz'"));
    }
  }
}

}  // namespace
}  // namespace ztunit::test

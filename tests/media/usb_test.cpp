#include "support/link_test.h"

namespace ztunit::test {
namespace {

// A reply frame from its kind byte on.
std::string Frame(const std::string& body) { return "< 00*6 length " + body + " >"; }
const std::string Good = Frame("9c 00 04 00 00 00 | 04 01 serial 00 00 34 12");
const std::string Stale = Frame("9c 00 04 00 00 00 | 04 01 stale 00 00 ff ff");
const std::string LinkCheck = "DataSend 00 10 02 ff ff fc 01 10 03";

using Usb = LinkTest;

TEST_F(Usb, TheStatusWordAndTheTargetTypeDecideTheGreeting) {
  const char* const V = "UsbPlcVnToTn";
  const char* const T = "UsbPlcTnToVn";
  const char* const Refused = nullptr;
  const struct {
    const char* Route;
    uint32_t TargetType;
    uint16_t Status;
    const char* Codes;
    const char* Flag = nullptr;
  } cases[] = {
      {V, 22, 0x0041, "01 01, 01 03", "0"},
      {V, 29, 0x0266, "01 14", "1"},
      {V, 22, 0x0235, Refused},
      {V, 22, 0x0641, Refused},
      {V, 41, 0x0235, "01 14", "1"},
      {V, 41, 0x0245, Refused},
      {V, 0, 0x0235, "01 14", "1"},
      {V, 0, 0x0441, "01 01, 01 03", "0"},
      {V, 0, 0x4810, Refused},
      {V, 100, 0x0040, Refused},
      {V, 118, 0x1240, Refused},
      {V, 100, 0x0041, "01 01, 01 03", "0"},
      {V, 118, 0xE340, ""},
      {V, 4100, 0x4810, "", "1"},
      {V, 4100, 0x0041, Refused},
      {T, 0, 0x0441, "01 14", "1"},
      {T, 43, 0x4810, "", "1"},
      {T, 44, 0x4810, Refused},
      {T, 43, 0x4A10, "01 14", "1"},
      {T, 100, 0x0041, Refused},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Reset();
    Parameter.NetworkNumber = Parameter.StationNumber = 2;
    Parameter.TargetType = row.TargetType;
    Plc().Identity.ModelCode = row.Status;
    On("01 03 ...").To(0, 255).Reply("");
    On("01 14 ...").To(0, 255).Reply("");
    On("01 62 ...").EndCode(0x4002);
    EXPECT_EQ(OpenNew(row.Route), row.Codes ? Success : UNIT_E_CPU_MISMATCH);
    EXPECT_EQ(SentCodes(), row.Codes ? row.Codes : "");
    EXPECT_EQ(Port().Calls.Count("Close"), row.Codes ? 0u : 1u);

    const Lines calls = Port().Calls.Take({"DataSend", "SendBufferAddFlagSet"});
    const bool passesThrough = row.Route == V && (row.TargetType == 100 || row.TargetType == 118);
    EXPECT_EQ(calls.at(0), passesThrough ? "DataSend 00 10 02 ff ff 00 00 10 03" : LinkCheck);
    EXPECT_EQ(calls.size() > 1 ? calls[1] : "", row.Flag ? std::string("SendBufferAddFlagSet ") + row.Flag : "");
  }
}

TEST_F(Usb, AFailedGreetingClosesTheLine) {
  const std::pair<standin::Delivery, Result> cases[] = {
      {UNIT_E_LINE_8503, UNIT_E_LINE_8503},
      {"00 10 02 ff ff fc 0f 41", UNIT_E_REPLY_INVALID},
      {"00 10 02 ff ff fc 0f 41 04 10 03 | 00 10 02 " + ToHex(Plc().Identity.Challenge().data(), 10),
       UNIT_E_REPLY_INVALID},
      {"00 10 02 ff ff fc 0f 41 04 10 03 | 00 10 02 " + ToHex(Plc().Identity.Challenge()), MainEnd(0x4031)},
  };
  Expect("01 14 ...").EndCode(0x4031);
  for (const auto& [reply, expected] : cases) {
    Port().AnswerWith({reply});
    EXPECT_EQ(OpenNew("UsbPlcTnToVn"), expected);
    EXPECT_EQ(Steps({"Open", "Close"}), "Open Close");
    EXPECT_EQ(Read(), UNIT_E_NOT_OPEN);
  }
}

TEST_F(Usb, ARequestIsOneUndoubledMessage) {
  Start("UsbPlcTn");
  const uint16_t word = 0x1010;
  int32_t points = 0;
  EXPECT_EQ(DeviceWrite(Unit, Name("D16"), 1, &points, &word), Success);
  EXPECT_EQ(Port().Calls.Take(), Like("DataSend 10 02 00 00 ff ff 03 00 14 00 1c 00 02 00 | 14 01 serial 00 00 a8 00 "
                                      "10 00 00 00 01 00 10 10 | 10 03 ?? ??",
                                      "DataReceive 2048"));

  const ByteVector message = Hex("50 10 00");
  uint32_t noReply = 0;
  Expect("0e 20 | 03 00 50 10 00");
  EXPECT_EQ(SLMPDataSendReceive(Unit, 0, 3, message.data(), &noReply, nullptr), Success);
  EXPECT_EQ(Steps(), "DataSend");
  EXPECT_EQ(Clock.Sleeps, Sleeps{50});
}

TEST_F(Usb, AHostsRelayedDataIsUndoubledOnEveryRoute) {
  for (const std::string_view route : AllRoutes()) {
    // A VF controller's replies carry its access trailer.
    if (!route.starts_with("Usb") || route.ends_with("VF")) continue;
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    SetRequestType(Unit, 0x14, 0x56);
    Expect("14 56 | aa 10 cc").Reply("01 10 03");
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 3), Success);
    EXPECT_EQ(Received, "01 10 03");
    EXPECT_EQ(Sends(),
              Like("DataSend 10 02 00 00 ff ff 03 00 0d 00 1c 00 02 00 | 14 56 ?? ?? 00 00 aa 10 cc | 10 03 ?? ??"));
  }
}

TEST_F(Usb, JudgesEachReply) {
  const struct {
    const char* What;
    std::vector<standin::Delivery> Wire;
    Result Expected;
    size_t Sends;
    Sleeps Slept = {};
  } cases[] = {
      {"two late replies", {Stale, Stale, Good}, Success, 1},
      {"three late replies", {Stale, Stale, Stale, Good}, UNIT_E_REPLY_INVALID, 1},
      {"another sub code", {Frame("9c 00 04 00 00 00 | 04 02 serial 00 00 ff ff"), Good}, Success, 1},
      {"a frame that ends early", {Frame("9c 00"), Good}, UNIT_E_REPLY_INVALID, 1},
      {"no room for a sum", {"10"}, UNIT_E_REPLY_INVALID, 1},
      {"any length word", {"< 00*6 ff ff 9c 00 04 00 00 00 | 04 01 serial 00 00 34 12 >"}, Success, 1},
      {"a wrong sum", {"10 02 00*6 01 00 9c 10 03 '9E'"}, UNIT_E_REPLY_SUM, 3},
      {"silence", {}, UNIT_E_LINE_TIMEOUT, 3},
      {"a transfer fault", {UNIT_E_LINE_8507}, UNIT_E_LINE_8507, 3},
      {"another fault", {0x01808506u}, 0x01808506, 1},
      {"busy", {Frame("9c 00 04 00 48 42 | 04 01 serial 00 00")}, MainEnd(0x4248), 3, {50, 50}},
      {"a locked relay", {Frame("9c 00 04 00 01 c2 | 04 01 serial 00 00")}, MainEnd(0xC205), 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.What);
    Reset();
    Start("UsbPlcTn");
    WaitingCountWrite(Unit, 300);
    Word = 0;
    for (int i = 0; i < 3; ++i) Port().AnswerWith(row.Wire);
    EXPECT_EQ(Read(), row.Expected);
    EXPECT_EQ(Word, row.Expected == Success ? 0x1234 : 0);
    EXPECT_EQ(Clock.Sleeps, row.Slept);
    const Lines calls = Port().Calls.Take({"DataSend", "Close", "RetryCountWrite"});
    EXPECT_EQ(calls, Lines(row.Sends, calls.at(0)));
  }
}

TEST_F(Usb, IdentifiesAgainAtTheConnectedStationWhenAsked) {
  for (const auto& [route, handshake] : {std::pair("UsbPlcTn", "01 14"), std::pair("UsbPlcVnToTn", "01 01, 01 03")}) {
    SCOPED_TRACE(route);
    Reset();
    Parameter.NetworkNumber = Parameter.StationNumber = 2;
    Start(route);
    Plc().Identity.Locked = true;
    EXPECT_EQ(Read(), Success);
    for (const Command& command : Commands()) EXPECT_EQ(command.To.Network, command.Code == 0x0401 ? 2 : 0);
    const Lines calls = Port().Calls.Take({"DataSend", "SendBufferAddFlagSet", "Close"});
    EXPECT_EQ(calls.at(1), LinkCheck);
    EXPECT_EQ(calls.back(), calls.front());

    On("04 01 ...").EndCode(0x4006);
    EXPECT_EQ(Read(), MainEnd(0x4006));
    EXPECT_EQ(SentCodes(), std::string("04 01, ") + handshake + ", 04 01, " + handshake + ", 04 01");
  }
}

TEST_F(Usb, ATestIsNotRepeatedAfterTheHandshakeThatItAskedFor) {
  Start("UsbPlcTnToVn");
  const auto test = [&] { return EtherPingTest(Unit, 0, 1, 2, "1.2.3.4", 1); };
  At(1).EndCode(0x4006);
  EXPECT_EQ(test(), MainEnd(0x4006));
  const std::vector<Command> commands = Commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].Code, 0x0114);

  // The test's own time-out is set by opening the line again.
  EXPECT_GT(commands[0].TimeOut, 5000u);
  EXPECT_EQ(Port().TimeOut, 5000u);
  EXPECT_EQ(Steps({"Open", "Close", "TimeOutChange"}), "Close Open Close Open");

  At(1).EndCode(0x4006);
  Port().Calls.Fail("DataSend", UNIT_E_LINE_8504, 2);
  EXPECT_EQ(test(), UNIT_E_LINE_8504);
}

TEST_F(Usb, OnlyATSeriesStationIsAskedForAMonitorBufferSizeThatNobodyTakes) {
  Start("UsbPlcVnToTn");
  EXPECT_EQ(RealTimeMonGetBufferSize(Unit, nullptr), UNIT_E_OUT_OF_MEMORY);
  Start("UsbPlcTn");
  Expect("08 1d |").Reply("00 04");
  EXPECT_EQ(RealTimeMonGetBufferSize(Unit, nullptr), Success);
}

TEST_F(Usb, RawExchangesCheckTheSumAndTheRoom) {
  Start("UsbPlcTn");
  Port().AnswerWith({"10 02 ab 10 03 'ab'"});
  EXPECT_EQ(Raw("01 10", 7), Success);
  EXPECT_EQ(Received, Like("10 02 ab 10 03 'ab'"));
  EXPECT_EQ(Port().Calls.Take(), Like("DataSend 01 10", "DataReceive 2048"));

  Port().AnswerWith({"10 02 ab 10 03 'AB'"});
  EXPECT_EQ(Raw("01", 6), UNIT_E_SIZE);
  EXPECT_EQ(ReplyLength, 7);
  Port().AnswerWith({"10 02 ab 10 03 'AC'"});
  EXPECT_EQ(Raw("01", 7), UNIT_E_REPLY_SUM);

  // Unlike the host's own frames, those to a special unit are sent again after a transfer fault.
  Forget();
  Port().AnswerWith({"10 02 ab 10 03 'AC'"});
  Port().AnswerWith({UNIT_E_LINE_8505});
  Expect("0a 01 | 10").Reply("10 77");
  const ByteVector request = Hex("0a 01 00*4 10");
  ByteVector reply(8);
  int32_t length = 8;
  EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 1, 0, 7, request.data(), &length, reply.data()), Success);
  EXPECT_EQ(reply, Like("0a 01 ... 10 77"));
  EXPECT_EQ(Sends().size(), 3u);
}

}  // namespace
}  // namespace ztunit::test

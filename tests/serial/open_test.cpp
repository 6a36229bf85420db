// The main layer's Open on the CPU's own serial port.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

const std::string CommunicationKey = R"(SOFTWARE\ORVANTIC\KorvenZentraq\Communication)";

class SerialOpen : public UnitTest {
 protected:
  Result Opened() {
    Create("SerialPlcTnToVn");
    return Open(Unit, &Parameter);
  }

  void ExpectClosed() {
    EXPECT_EQ(Port().Calls.Count("Open"), Port().Calls.Count("Close"));
    EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);
  }
};

TEST_F(SerialOpen, TheModelChoosesTheHandshake) {
  const struct {
    uint16_t Model;
    uint8_t Mode;
    Result Expected;
    const char* Codes;
  } cases[] = {
      {0x0041, 0, Success, "01 01, 01 03"}, {0x4810, 0, Success, "01 01, 01 03"},
      {0x0266, 0, Success, "01 13, 01 13"}, {0x0266, 1, Success, "01 13, 01 13"},
      {0x0441, 2, Success, "01 14"},        {0x1041, 0, Success, "01 01, 01 03"},
      {0x0021, 0, UNIT_E_CPU_MISMATCH, ""}, {0xE340, 0, Success, ""},
  };
  for (const auto& [model, mode, expected, codes] : cases) {
    SCOPED_TRACE(model);
    Reset();
    Plc().Identity = {.ModelCode = model, .ChallengeMode = mode, .Locked = true};
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(SentCodes(), codes);
    EXPECT_EQ(Plc().Identity.Locked, *codes == '\0');
    if (expected != Success) ExpectClosed();
  }
}

TEST_F(SerialOpen, AControllerThatCannotProveItselfGetsNoSecondAnswer) {
  Plc().Identity = {.ModelCode = 0x0266, .ChallengeMode = 1};
  Expect("01 13 | 01 00 ...").Reply("01 00 00*16");
  EXPECT_EQ(Opened(), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(SentCodes(), "01 13");
  ExpectClosed();
}

TEST_F(SerialOpen, NoAccessCodeIsSentWithoutTheLiteral) {
  Plc().Identity.ModelCode = 0x0041;
  Registry.DeleteValue(KeysKey, "AccessLiteral");
  EXPECT_EQ(Opened(), UNIT_E_MODULE_VALUE);
  EXPECT_EQ(SentCodes(), "01 01");
  ExpectClosed();
}

TEST_F(SerialOpen, AgreesASpeed) {
  const struct {
    int Silences;
    uint8_t SpeedByte;
    Result Expected;
    Lines Calls;
  } cases[] = {
      {0, 0x13, Success, {"Open 38400"}},
      {0, 0x03, UNIT_E_LINE_BAUD, {"Open 38400", "Close"}},
      {1, 0x02, Success, {"Open 38400", "Close", "Open 9600", "Close", "Open 19200"}},
      {2, 0x0F, Success, {"Open 38400", "Close", "Open 9600", "Close", "Open 38400"}},
      {1, 0x10, Success, {"Open 38400", "Close", "Open 9600"}},
      {1, 0x05, UNIT_E_LINE_BAUD, {"Open 38400", "Close", "Open 9600", "Close"}},
      {1, 0x06, UNIT_E_LINE_BAUD, {"Open 38400", "Close", "Open 9600", "Close"}},
      {3, 0x0F, UNIT_E_LINE_TIMEOUT, {"Open 38400", "Close", "Open 9600", "Close"}},
  };
  for (const auto& [silences, speedByte, expected, calls] : cases) {
    SCOPED_TRACE(testing::Message() << silences << " silences, speed byte " << int{speedByte});
    Reset();
    Parameter.BaudRate = 38'400;
    Station().SpeedByte = speedByte;
    for (int i = 0; i < silences; ++i) Port().AnswerWith({});
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), calls);
    EXPECT_EQ(Close(Unit), expected == Success ? Success : UNIT_E_NOT_OPEN);
  }
}

TEST_F(SerialOpen, AsksForTheWantedSpeedAtTheFallbackSpeedWithTheRegistrysPatience) {
  Registry.SetNumber(CommunicationKey, "IniCommTimeOutValue", 3);
  Registry.SetNumber(VersionKey, "GSMTimeoutV", 1);
  Parameter.BaudRate = 57'600;
  Parameter.TimeOut = 20'000;
  Parameter.CommControl1 = 0x108;
  Parameter.CommControl4 = 4;
  Port().Calls.Fail("BaudRateGet", UNIT_E_LINE_BAUD, 2);  // so the port is not known to be at 9,600
  Port().AnswerWith({});
  Port().AnswerWith({"ff 00 10 00 10 02 ff 10 10 fc 04 40 e3 10 03"});
  EXPECT_EQ(Opened(), Success);
  const std::string check = "DataSend 00 10 02 ff ff fc 04 10 03";
  EXPECT_EQ(Port().Calls.Take({"DataSend", "ChangeCommTimeout", "ChangeCommControl"}),
            Like("ChangeCommTimeout 24100", check, "ChangeCommTimeout 20000", "ChangeCommControl 9600 08 00 00 04",
                 "ChangeCommTimeout 25000", check, "ChangeCommTimeout 20000", "ChangeCommControl 57600 08 00 00 04"));
}

TEST_F(SerialOpen, ABrokenLinkCheckReplyIsInvalid) {
  for (const char* wire : {"ff*5000", "00 10 02 ff ff fc 0f 41 00 10 04",
                           "00 10 02 ff ff fc 0f 41 04 10 03 | ff 00 10 02 02 00*10 10 03"}) {
    Reset();
    for (int i = 0; i < 3; ++i) Port().AnswerWith({wire});
    EXPECT_EQ(Opened(), UNIT_E_REPLY_INVALID) << wire;
    ExpectClosed();
  }
}

TEST_F(SerialOpen, ChecksTheRoute) {
  Parameter.StationNumber = 3;
  EXPECT_EQ(Opened(), UNIT_E_STATION);
  EXPECT_EQ(Port().Calls.Take(), Like());

  Parameter.TargetType = 102;
  EXPECT_EQ(Opened(), Success);
  EXPECT_EQ(Port().Calls.Take(), Like("Open 115200"));

  Parameter = {.NetworkNumber = 2, .ModuleIoNumber = 0x3E1, .BaudRate = 9600, .OtherStationAccess = 1};
  Expect("01 14 | ...").To(0, 255);
  EXPECT_EQ(Opened(), Success);
  EXPECT_EQ(Parameter.StationNumber, 125u);
  EXPECT_EQ(Parameter.BufferSize, 4224u);
  Expect("04 01 | ... e0 01").To(2, 125, 0x3E1).Times(2);
  Words words(960);
  int32_t points = 0;
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, words.data()), Success);

  // The next Open sets the limits from its own record, on a line of its own or a shared one.
  for (const uint32_t target : {0, 102}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(Close(Unit), Success);
    Parameter = {.NetworkNumber = 2, .ModuleIoNumber = 0x3E1, .BaudRate = 9600, .OtherStationAccess = 1};
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    EXPECT_EQ(Close(Unit), Success);
    Parameter = {.StationNumber = target == 0 ? 255u : 3u, .TargetType = target, .BaudRate = 9600};
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    Forget();
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, words.data()), Success);
    EXPECT_EQ(Commands().size(), 1u);
  }
}

TEST_F(SerialOpen, APassThroughLineRefusesTheCpusThatItCannotReach) {
  Parameter.TargetType = 99;
  Plc().Identity.ModelCode = 0x1040;
  EXPECT_EQ(Opened(), UNIT_E_CPU_MISMATCH);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like("DataSend 00 10 02 ff ff 00 05 10 03"));
}

TEST_F(SerialOpen, ConfirmationDeliversTheModel) {
  ASSERT_EQ(Opened(), Success);
  uint32_t type = 1;
  uint8_t count = 0;
  Words words(2);
  char name[ZtModelNameSize];
  Expect("01 01 | 00 00");
  EXPECT_EQ(Confirmation2(Unit, 0, &type, &count, words.data(), name), Success);
  EXPECT_EQ(type, 0x0441u);
  EXPECT_STREQ(name, "SIMULATED");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(words, (Words{0x1111, 0x2222}));

  Expect("01 01 | 00 01").Reply("'A NAME OF 16 CHS' 01 00 00*12 41 00 | 00");
  EXPECT_EQ(Confirmation2(Unit, 1, &type, &count, nullptr, name), Success);
  EXPECT_STREQ(name, "A NAME OF 16 CHS");
  EXPECT_EQ(count, 0);

  Expect("01 01 | ...").Reply("' '*16 01 00 00*12 41 00 | 01 03 11 11 22 22");
  EXPECT_EQ(Confirmation2(Unit, 1, &type, &count, words.data(), name), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(type, 0u);

  // This layer leaves it to the controller to judge the option.
  Expect("01 01 | 00 02").EndCode(0x4080);
  EXPECT_EQ(Confirmation(Unit, 2, &type, name), MainEnd(0x4080));
}

}  // namespace
}  // namespace ztunit::test

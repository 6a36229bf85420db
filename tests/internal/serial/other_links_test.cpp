// The Hmi relay, connect, direct and plain links of the compatible layer.
#include "installed_link.h"
#include "protocol/compat/links/connect_link.h"
#include "protocol/compat/links/direct_link.h"
#include "protocol/compat/links/hmi_link.h"
#include "protocol/compat/links/plain_link.h"

namespace ztunit::test {
namespace {

Result ConnectFinish(CompatUnit& unit, const RequestArea& area, uint32_t& length) {
  return unit.ConnectFrameFinish(area, length);
}

class HmiLink : public InstalledLinkTest {
 protected:
  void Prepare(uint16_t code = 0x0441, uint16_t value = 0) {
    Install({HmiOpen, HmiFrameFinish, HmiSendReceive, true});
    Station().LinkStatus = 0xE340;
    On("01 01 | 00 01").Reply("00*16" + Le16(code) + "00*16" + Le16(value));
  }
};

TEST_F(HmiLink, OpenTellsTheHostWhatItFound) {
  const struct {
    uint16_t Code, Value;
    Result Expected;
    uint32_t ConnectionType, TargetType;
  } cases[] = {
      {0x4800, 12, Success, 241, 240},        {0x0020, 0, Success, 242, 241},
      {0x0090, 15, Success, 252, 242},        {0x0001, 1, UNIT_E_CPU_MISMATCH, 243, 0},
      {0x0441, 7, UNIT_E_CPU_MISMATCH, 1, 0}, {0x0441, 16, UNIT_E_CPU_MISMATCH, 1, 0},
  };
  for (const auto& [code, value, expected, connectionType, targetType] : cases) {
    Reset();
    Parameter.TimeOut = 1'000;
    Prepare(code, value);
    Expect("01 01 | ...").Within(5'000).Reply("00*16" + Le16(code) + "00*16" + Le16(value));
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(Parameter.ConnectionType, connectionType);
    EXPECT_EQ(Parameter.TargetType, targetType);
    EXPECT_EQ(Compat().IsOpen(), expected == Success);
  }
}

TEST_F(HmiLink, OpenWantsARelayingDeviceThatTakesTheSpeed) {
  Prepare();
  Station().LinkStatus = 0x0041;
  EXPECT_EQ(Opened(), UNIT_E_CPU_MISMATCH);
  Station().LinkStatus = 0xE340;
  Station().SpeedByte = 0x12;  // a controller's way of keeping the line counts for nothing
  EXPECT_EQ(Opened(), UNIT_E_LINE_BAUD);

  Forget();
  Port().AnswerWith({});
  EXPECT_EQ(Opened(), Success);
  EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), Like("Open 115200", "Close", "Open 9600", "Close", "Open 19200"));
}

TEST_F(HmiLink, OnlyTheFirstTwoTimeOutsAgreeTheSpeedAnew) {
  Prepare();
  ASSERT_EQ(Opened(), Success);
  Forget();
  On("04 01 | ...").Silence();
  EXPECT_EQ(Read(), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(SentCodes(), "04 01, 04 01, 04 01");
  EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), Like("Close", "Open 115200", "Close", "Open 115200"));
}

using ConnectLink = InstalledLinkTest;
const LinkForms ConnectV{ConnectOpen, ConnectFinish, ConnectSendReceive, true};
const LinkForms ConnectT{ConnectOpen2, ConnectFinish, ConnectSendReceive2, true};

TEST_F(ConnectLink, EachOpenProvesItselfToItsOwnSeriesAndAgainOnRequest) {
  const struct {
    const LinkForms& Forms;
    uint16_t Model;
    uint8_t Mode;
    std::string Proof;
  } cases[] = {
      {ConnectV, 0x0041, 0, "01 01, 01 03"},
      {ConnectV, 0x0266, 1, "01 13, 01 13"},
      {ConnectT, 0x0401, 2, "01 14"},
      {ConnectV, 0x0401, 2, ""},
      {ConnectT, 0x0041, 0, ""},
  };
  for (const auto& [forms, model, mode, proof] : cases) {
    SCOPED_TRACE(model);
    Reset();
    Plc().Identity = {.ModelCode = model, .ChallengeMode = mode};
    Install(forms);
    EXPECT_EQ(Opened(), proof.empty() ? UNIT_E_CPU_MISMATCH : Success);
    EXPECT_EQ(SentCodes(), proof);
    Plc().Identity.Locked = true;
    EXPECT_EQ(Read(), proof.empty() ? UNIT_E_NOT_OPEN : Success);
    EXPECT_EQ(SentCodes(), proof.empty() ? "" : "04 01, " + proof + ", 04 01");
  }
}

TEST_F(ConnectLink, OpensOnASerialModule) {
  const struct {
    bool SilentAtFirst;
    uint8_t SpeedByte;
    uint16_t Status;
    Result Expected;
    uint32_t BaudRate;
  } cases[] = {
      {false, 0x0F, 0xB040, Success, 115'200},    {false, 0x11, 0xB040, UNIT_E_LINE_BAUD},
      {false, 0x0F, 0x0041, UNIT_E_CPU_MISMATCH}, {true, 0x03, 0x6630, Success, 38'400},
      {true, 0x03, 0x6640, UNIT_E_CPU_MISMATCH},
  };
  for (const auto& [silentAtFirst, speedByte, status, expected, baudRate] : cases) {
    Reset();
    Install({ConnectOpenBaudDetect, ConnectFinish, ConnectRetry, true});
    Station().SpeedByte = speedByte;
    Station().LinkStatus = status;
    if (silentAtFirst) Port().AnswerWith({});
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(Read(), expected == Success ? Success : UNIT_E_NOT_OPEN);
    if (expected != Success) continue;
    EXPECT_EQ(Port().BaudRate, baudRate);
    EXPECT_EQ(Clock.Sleeps, Sleeps{1000});
  }
}

TEST_F(ConnectLink, TheCpuNeedNotTellItsSpeed) {
  Plc().Devices.Set("SD100", {192});
  BringUp(ConnectT);
  uint32_t port = 0, cpu = 0;
  EXPECT_EQ(BaudRateRead(Compat(), &port, &cpu), Success);
  EXPECT_EQ(port, 115'200u);
  EXPECT_EQ(cpu, 19'200u);
  At(1).EndCode(0x4031);
  EXPECT_EQ(BaudRateRead(Compat(), &port, &cpu), Success);
  EXPECT_EQ(cpu, 0u);
  At(1).EndCode(0xC001);
  EXPECT_EQ(BaudRateRead(Compat(), &port, &cpu), MainEnd(0xC001));
}

TEST_F(ConnectLink, SendsNothingWhereTheHeaderModuleWritesNoHeader) {
  BringUp(ConnectT);
  Header().Calls.Fail("HeaderMakeConnectVn", UNIT_E_ENTRY_MISSING);
  EXPECT_EQ(Read(), UNIT_E_ENTRY_MISSING);
  EXPECT_EQ(Port().Calls.Count("DataSend"), 0u);
}

// Bare replies to a read of one word: a length word, eight bytes of header in all but that, the command area, a sum.
const std::string BareGood = "13 00 00*8 | 84 01 00 00 00 00 00 00 34 12 | de";
const std::string BareRefusal = "0f 00 00*8 | 84 01 00 00 31 40 | 05";

class DirectLink : public InstalledLinkTest {
 protected:
  // Everything goes out in two sends, and only the second is answered.
  void Answer(const std::string& reply) {
    Port().AnswerWith({});
    reply.empty() ? Port().AnswerWith({}) : Port().AnswerWith({reply});
  }
  void Prepare() {
    Install({DirectOpen, BareFrameFinish, DirectSendReceive});
    Answer("00 a4");
  }
};

TEST_F(DirectLink, OpenAgreesASpeed) {
  Prepare();
  Answer("");
  Answer("f3 85");
  EXPECT_EQ(Opened(), Success);
  EXPECT_EQ(Port().Calls.Take({"Open", "Close", "DataSend"}),
            Like("Open 9600", "DataSend aa", "DataSend b0", "DataSend ee", "DataSend f4", "DataSend ee", "DataSend f4",
                 "Close", "Open 57600"));
  EXPECT_EQ(Parameter.BaudRate, 57'600u);

  Prepare();
  Answer("f3 84");
  EXPECT_EQ(Opened(), UNIT_E_REPLY_INVALID);
  EXPECT_FALSE(Compat().IsOpen());
  Answer("00 a5");
  EXPECT_EQ(Opened(), UNIT_E_CPU_MISMATCH);
}

TEST_F(DirectLink, ExchangesBareFrames) {
  Parameter.BaudRate = 9600;
  Prepare();
  ASSERT_EQ(Opened(), Success);
  Forget();
  Answer("03 00 00 00 ff");
  Answer(BareGood);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Word, 0x1234);
  const std::string frame = "DataSend ... 0e 00 | 04 01 00 00 00 00 a8 00 00*4 01 00 | 10 03 ?? ??";
  EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like("DataSend a4", frame, "DataSend a4", frame));

  Answer(BareRefusal);
  EXPECT_EQ(Read(), ENDCODE_BASE_LINK_A + 0x4031);
  Answer("ff ff 00*3000");
  EXPECT_EQ(Read(), UNIT_E_REPLY_INVALID);

  ByteVector reply(4);
  for (const auto& [wire, expected, length] : {std::tuple{"02 00 07 09", Success, 4}, {"03 00", UNIT_E_SIZE, 5}}) {
    int32_t room = 4;
    Answer(wire);
    EXPECT_EQ(DirectRawSendReceive(Compat(), 2, "hi", room, reply.data()), expected);
    EXPECT_EQ(room, length);
    EXPECT_EQ(reply, Like("02 00 07 09"));
  }
}

TEST_F(DirectLink, SendsNothingWhereTheHeaderModuleWritesNoHeaderOrFooter) {
  Parameter.BaudRate = 9600;
  Prepare();
  ASSERT_EQ(Opened(), Success);
  for (const char* entry : {"HeaderMake", "FooterMake"}) {
    Forget();
    Header().Calls.Fail(entry, 0x01804321);
    EXPECT_EQ(Read(), 0x01804321u) << entry;
    EXPECT_EQ(Port().Calls.Count("DataSend"), 0u) << entry;
  }
}

using PlainLink = InstalledLinkTest;

TEST_F(PlainLink, TheFirstGenerationRetriesTransferFaults) {
  Install({PlainOpen, BareFrameFinish, PlainRetry}, Medium::Usb);
  Port().AnswerWith({UNIT_E_LINE_8503});
  Port().AnswerWith({"b0 a4"});
  ASSERT_EQ(Opened(), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like("DataSend aa b0", "DataSend aa b0"));

  // The sum byte lies behind the count that this PORT module reports, so here it is 0.
  Port().AnswerWith({"13 00 00*8 | 84 01 00 00 00 00 00 00 34"});
  Port().AnswerWith({UNIT_E_LINE_8507});
  Port().AnswerWith({"13 00 00*8 | 84 01 00 00 00 00 00 00 68"});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Word, 0x68);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}), Like(Lines(3, "DataSend a4 10 02 ... 04 01 00 00 ...")));

  ByteVector bytes(2048);
  int32_t length = 0;
  EXPECT_EQ(PlainRawSendReceive(Compat(), 2048, bytes.data(), length, bytes.data()), UNIT_E_SIZE);
  Port().AnswerWith({"01 02 03"});
  EXPECT_EQ(PlainRawSendReceive(Compat(), 2047, bytes.data(), length, bytes.data()), Success);
  EXPECT_EQ(length, 3);
}

TEST_F(PlainLink, TheSecondGenerationRepeatsTheHandshakeAndTheRequest) {
  Plc().Identity.ModelCode = 0x0041;
  Plc().Devices.Set("D0", {0x1010});
  Install({PlainOpen3}, Medium::Usb);
  EXPECT_EQ(Opened(), UNIT_E_CPU_MISMATCH);
  EXPECT_FALSE(Compat().IsOpen());

  BringUp({PlainOpen2, PlainFrameFinish2, PlainSendReceive}, Medium::Usb);
  Plc().Identity.Locked = true;
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Word, 0x1010);
  EXPECT_EQ(SentCodes(), "04 01, 01 01, 01 03, 04 01");

  for (int i = 0; i < 3; ++i) Port().AnswerWith({"10 02 10 03 '0'"});
  EXPECT_EQ(Read(), UNIT_E_REPLY_SUM);
}

}  // namespace
}  // namespace ztunit::test

// The compatible layer's own serial link.
#include "installed_link.h"
#include "protocol/request.h"

namespace ztunit::test {
namespace {

using CompatLink = InstalledLinkTest;

std::string Frame(const std::string& area) { return "< 80 00*5 length " + area + " > "; }
const std::string Good = Frame("84 01 serial 00 00 00 00 34 12");
const std::string Stale = Frame("84 01 stale 00 00 00 00 ff ff");

TEST_F(CompatLink, OpensWithAProbeAndTheAccessCode) {
  Parameter.BaudRate = 38'400;
  Parameter.NetworkNumber = 5;
  Parameter.StationNumber = 0;
  Plc().Identity.Locked = true;
  Install();
  Port().AnswerWith({"ff 00 00 10 02 ff ff 2f 00 10 03"});
  Expect("01 01 | ff 01").To(0, 255);
  Expect("01 03 | 'STAND-' ?? ??").To(0, 255);
  EXPECT_EQ(Opened(), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend"}).front(), "DataSend 00 10 02 f2 ff 10 03");
  Expect("04 01 | ...").To(5, 125);
  EXPECT_EQ(Read(), Success);
}

TEST_F(CompatLink, ASilentControllerIsProbedAtTheFallbackSpeed) {
  const std::string good = "00 10 02 ff ff 21 00 10 03";
  const struct {
    std::vector<standin::Delivery> Second;
    uint32_t FailedSpeedChange;  // 1 to 9,600, 2 back, on a port that does not say that it is at 9,600
    Result Expected;
    Lines Calls;
  } cases[] = {
      {{good}, 0, Success, {"Open 115200", "Close", "Open 9600", "Close", "Open 115200"}},
      {{"00 10 02 ff ff 31 00 10 03"}, 0, UNIT_E_CPU_MISMATCH, {"Open 115200", "Close", "Open 9600", "Close"}},
      {{"ff*3000"}, 0, UNIT_E_REPLY_INVALID, {"Open 115200", "Close", "Open 9600", "Close"}},
      {{good}, 1, UNIT_E_LINE_CONNECTION, {"Open 115200", "Close", "Open 9600", "Close"}},
      {{good}, 2, UNIT_E_LINE_CONNECTION, {"Open 115200", "Close", "Open 9600", "Close"}},
  };
  for (const auto& [second, failedSpeedChange, expected, calls] : cases) {
    Reset();
    Install();
    if (failedSpeedChange != 0) {
      Port().Calls.Fail("BaudRateGet", UNIT_E_LINE_BAUD, 2);
      Port().Calls.Fail("ChangeCommControl", UNIT_E_LINE_CONNECTION, failedSpeedChange);
    }
    Port().AnswerWith({});
    Port().AnswerWith(second);
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(Port().Calls.Take({"Open", "Close"}), calls);
    EXPECT_EQ(Compat().IsOpen(), expected == Success);
  }
}

TEST_F(CompatLink, JudgesEachReply) {
  const struct {
    std::string Wire;
    Result Expected;
    size_t Sends;
  } cases[] = {
      {Stale + Frame("85 01 serial 00 00 00 00 ff ff") + Good, Success, 1},
      {Stale + Stale + Stale + Good, UNIT_E_REPLY_INVALID, 1},
      {"10 02 00*6 02 00 fa 00 10 03 'fc' " + Good, Success, 1},
      {"10 02 00*6 02 00 fa 00 10 03 'fd'", UNIT_E_REPLY_SUM, 3},
      {"10 02 00*6 03 00 fa 00 10 03 'FD'", UNIT_E_REPLY_SUM, 3},
      {"10 02 10 03 '00'", UNIT_E_REPLY_SUM, 3},
      {"10 02 00*2172 10 03 '00'", UNIT_E_REPLY_INVALID, 1},  // no room for the sum
      {"10 02", UNIT_E_LINE_TIMEOUT, 3},
      {Frame("84 01 serial 31 40"), CompatEnd(0x4031), 1},
  };
  for (const auto& [wire, expected, sends] : cases) {
    SCOPED_TRACE(wire);
    Reset();
    BringUp();
    Word = 0;
    for (int i = 0; i < 3; ++i) Port().AnswerWith({wire});
    EXPECT_EQ(Read(), expected);
    EXPECT_EQ(Word, expected == Success ? 0x1234 : 0);
    const Lines sent = Port().Calls.Take({"DataSend"});
    EXPECT_EQ(sent, Lines(sends, sent.at(0)));
  }
}

TEST_F(CompatLink, AHandshakeRequestIsAnsweredOnceAndTheRequestNotRepeated) {
  Parameter.NetworkNumber = 1;
  Parameter.StationNumber = 3;
  BringUp();
  Plc().Identity.Locked = true;
  Expect("01 01 | ...").To(0, 255);
  EXPECT_EQ(Read(), CompatEnd(0x4006));
  EXPECT_EQ(SentCodes(), "04 01, 01 01, 01 03");
  Expect("04 01 | ...").To(1, 3);
  EXPECT_EQ(Read(), Success);

  Forget();
  On("...").EndCode(0x4006);
  EXPECT_EQ(Read(), CompatEnd(0x4006));
  EXPECT_EQ(SentCodes(), "04 01, 01 01");
}

TEST_F(CompatLink, NoReplyIsAwaitedWhenTheMainCodeSaysSo) {
  BringUp();
  EXPECT_EQ(Request(Compat(), command::RemoteReset).Exchange(), Success);
  EXPECT_EQ(Port().Calls.Count("DataReceive"), 0u);
}

TEST_F(CompatLink, ARequestThatOutgrowsTheBufferByDoublingIsNotSent) {
  BringUp();
  Request request(Compat(), command::MemoryWrite);
  request.Fill(1100, 0x10);
  EXPECT_EQ(request.Exchange(), UNIT_E_SIZE);
  EXPECT_EQ(Port().Calls.Take(), Like());
}

TEST_F(CompatLink, AModelReportOfAnotherLengthIsInvalid) {
  BringUp();
  Expect("01 01 | ff 00").Reply("00*33");
  uint32_t type = 0;
  char name[ZtModelNameSize];
  EXPECT_EQ(Confirmation(Unit, 0, &type, name), UNIT_E_REPLY_INVALID);
}

TEST_F(CompatLink, CpuInitialFormatsTheProgramDrive) {
  BringUp();
  Expect("12 01 | 00*4 00 00 0f 00");
  EXPECT_EQ(CpuInitial(Unit), Success);
}

TEST_F(CompatLink, OpenInitialReadsTheTablesThatItsModeAsksFor) {
  Parameter.StationNumber = 3;  // 32 words to a request
  Plc().Tables.EntryCount = 8;
  BringUp();
  const std::string model = "01 01 | ff 01", registers = "04 01 | a9 00 22 01 00 00 0f 00";
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialQuick), Success);
  EXPECT_EQ(Sent(), Like(model, registers));
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialWorkDevicesOnly), Success);
  EXPECT_EQ(Sent(), Like(model, "04 01 | bf bf 00 01 00 00 01 00", "04 01 | bf bf 00 01 00 00 20 00",
                         "04 01 | bf bf 20 01 00 00 02 00"));

  Cpu().Calls.Fail("WorkDeviceTableMake", UNIT_E_SIZE);
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull), Success);
  Cpu().Calls.Fail("WorkDeviceTableMake", UNIT_E_ENTRY_MISSING);
  EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull), UNIT_E_ENTRY_MISSING);
}

}  // namespace
}  // namespace ztunit::test

// The link to a controller's own Ethernet port.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

constexpr const char* Route = "EtherPlcTn";
using CpuPort = EthernetTest;

TEST_F(CpuPort, OpenReadsTheModelAndAnswersNoChallenge) {
  for (const uint32_t type : {1u, PerExchange}) {
    Parameter.ConnectionType = type;
    EXPECT_EQ(OpenNew(Route), Success);
    EXPECT_EQ(Port().Calls.Take(), Like("Open ??", "SetRemotePassowrdCheckExecute 0", "Connect", "DataSend 5a 00 00 ff",
                                        "DataReceive 1996", "Disconnect", "SetRemotePassowrdCheckExecute 1"));
  }
}

TEST_F(CpuPort, OpenClosesAgainUnlessTheModelFits) {
  const struct {
    standin::Delivery Reply;
    uint32_t TargetType;
    Result Expected;
  } cases[] = {
      {"da 00 00 ff 00 48", 27, Success},
      {"da 00 00 ff 00 48", 4102, UNIT_E_CPU_MISMATCH},
      {"da 00 00 ff 41 00", 27, UNIT_E_CPU_MISMATCH},
      {"da 00 00 ff 41", 0, UNIT_E_REPLY_INVALID},
      {"da 00 00 ff 41 04 07 00 ff ff 02 00*10", 0, Success},
      {"da 00 00 ff 41 04 08 00 ff ff 02 00*10", 0, UNIT_E_REPLY_INVALID},
      {"da 00 00 ff 41 04 ff ff 02 00*10", 0, UNIT_E_REPLY_INVALID},
      {UNIT_E_LINE_TIMEOUT, 0, UNIT_E_LINE_TIMEOUT},
  };
  for (const auto& row : cases) {
    Parameter.TargetType = row.TargetType;
    Port().AnswerWith({row.Reply});
    EXPECT_EQ(OpenNew(Route), row.Expected) << row.Reply.Text;
    EXPECT_EQ(Steps({"Disconnect", "Close"}), row.Expected == Success ? "Disconnect" : "Disconnect Close");
  }
}

// Replies of other requests may still be on their way, on either layer's link.
TEST_F(CpuPort, TheModelIsReadOnlyFromTheAnswerToItsRequest) {
  const std::string model = "da 00 00 ff 41 04 07 00 ff ff 02 00*10", late = ReadReply("stale");
  const struct {
    std::vector<standin::Delivery> Frames;
    Result Expected;
  } cases[] = {
      {{model}, Success},
      {{late, model}, Success},
      {{DirectReply("01", "01"), "57 00 00 ff 41 04", model}, Success},
      {{late, late, late, model}, UNIT_E_REPLY_INVALID},
      {{late}, UNIT_E_LINE_TIMEOUT},
  };
  for (const std::string route : {"EtherPlcTn", "EtherDirectPlcTn", "EtherPlcTnToVnY", "EtherDirectPlcTnToVnY"}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(route + ' ' + std::to_string(&row - cases));
      Reset();
      Create(route);
      // The claim of the direct connection comes first.
      if (route.find("Direct") != std::string::npos) {
        Port().AnswerAsUsual();
        Port().AnswerAsUsual();
      }
      Port().AnswerWith(row.Frames);
      EXPECT_EQ(Open(Unit, &Parameter), row.Expected);
    }
  }
}

TEST_F(CpuPort, AForgottenUnitAnswersTheChallengeAtItsOwnStationAndResends) {
  Parameter.NetworkNumber = 2;
  Parameter.StationNumber = 5;
  Parameter.ModuleIoNumber = 0x3E1;
  Start(Route);
  Plc().Identity.Locked = true;
  Expect("04 01 | ...").To(2, 5, 0x3E1);
  Expect("01 14 | ...").To(0, 255, 0x3FF);
  Expect("04 01 | ...").To(2, 5, 0x3E1);
  EXPECT_EQ(Read(), Success);

  const Lines sends = Sends();
  ASSERT_EQ(sends, Like("DataSend ...", "DataSend 5a 00 00 ff", "DataSend ...", "DataSend ..."));
  EXPECT_EQ(sends[0].substr(17), sends[3].substr(17));
  EXPECT_EQ(std::stoi(sends[3].substr(15, 2), nullptr, 16), std::stoi(sends[0].substr(15, 2), nullptr, 16) + 2);
}

TEST_F(CpuPort, ARecoveryRunsOnceAndAnswersOnlyAKeyedChallenge) {
  Start(Route);
  Expect("04 01 | ...").Times(2).EndCode(0x4176);
  EXPECT_EQ(Read(), MainEnd(0x4176));
  EXPECT_EQ(SentCodes(), "04 01, 01 14, 04 01");

  At(1).EndCode(0x4176);
  At(2).EndCode(0x4006);
  EXPECT_EQ(Read(), MainEnd(0x4006));
  EXPECT_EQ(SentCodes(), "04 01, 01 14");

  Plc().Identity.ChallengeMode = 1;
  At(1).EndCode(0x4006);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(SentCodes(), "04 01, 04 01");
}

TEST_F(CpuPort, ALostStreamIsRecoveredWithinTheTimeLeft) {
  StartWith(Stream, Route);
  Port().AnswerWith({{UNIT_E_LINE_CONNECTION, 1200}});
  Expect("01 14 | ...").Within(5000);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Port().Calls.Take({"DataSend", "TimeOutChange"}),
            Like("DataSend ...", "TimeOutChange 3800", "DataSend 5a 00 00 ff", "TimeOutChange 5000", "DataSend ...",
                 "DataSend ..."));

  Port().AnswerWith({{UNIT_E_LINE_CONNECTION, 5000}});
  EXPECT_EQ(Read(), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Sends().size(), 1u);

  StartWith(1, Route);
  Port().AnswerWith({UNIT_E_LINE_CONNECTION});
  EXPECT_EQ(Read(), UNIT_E_LINE_CONNECTION);
}

TEST_F(CpuPort, ThePasswordIsReleasedOnAFreshConnection) {
  const struct {
    const char* Route;
    uint16_t EndCode;
    std::string Release;
  } cases[] = {{Route, 0x4171, "RemotePasswordRelease"},
               {Route, 0xC201, "RemotePasswordRelease"},
               {"EtherPlcWToTn", 0x4171, "RemotePassword32Release"}};
  for (const auto& row : cases) {
    StartWith(PerExchange, row.Route);
    At(1).EndCode(row.EndCode);
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(Steps(), "Connect DataSend DataReceive Disconnect Connect " + row.Release +
                           " Disconnect Connect DataSend DataReceive Disconnect");
  }
  At(1).EndCode(0xE201);
  EXPECT_EQ(Read(), MainEnd(0xE201));
}

TEST_F(CpuPort, ARequestSurvivesARecoveryAndThenAKeyRetry) {
  const ByteVector key = SomeBytes(32);
  for (const bool encrypted : {false, true}) {
    Reset();
    Plc().Identity.Encrypts = encrypted;
    Plc().Tables[WorkTables::Support][8] = 2;
    Plc().Tables[WorkTables::SecurityKey] = {0, 0, 0, 0, 0, 0, 0, 2};
    Start(Route);
    SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192);
    On("01 42 ...").Reply("05 00 00*16");
    On("01 43 ...").Reply("");
    Expect("04 01 | a8 00 00*4 01 00").EndCode(0x4176);
    Expect("04 01 | a8 00 00*4 01 00").EndCode(0x4410);
    Expect("01 43 | ...").Reply("");
    Expect("04 01 | a8 00 00*4 01 00").Reply("34 12");
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(Word, 0x1234);
    EXPECT_EQ(TakeFaults(), Lines());
  }
}

TEST_F(CpuPort, AGoodResetWaitsForTheRestart) {
  StartWith(Stream, Route);
  On("...");
  Port().Calls.Fail("DataSend", 0x01808999);
  EXPECT_EQ(RemoteReset(Unit, nullptr), 0x01808999u);
  EXPECT_EQ(RemoteReset(Unit, nullptr), Success);
  EXPECT_EQ(Clock.Sleeps, std::vector<uint32_t>{4000});
}

}  // namespace
}  // namespace ztunit::test

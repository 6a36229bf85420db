// Remote control, the clock and the breakdown history, on both layers.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

constexpr const char* MainRoute = "EtherPlcTnToVn";
constexpr const char* CompatRoute = "EtherPlcTnToVnY";
constexpr const char* Probe = "04 01 | a9 00 00*4 01 00";

class Remote : public UnitTest {
 protected:
  // The station's first network module is on network 7, and its second may not be used.
  void StartWithModules(std::string_view route) {
    Plc().Tables[WorkTables::Stations] = {2, 1, 0x0C, 0, 7, 0, 1, 0, 0, 8, 0, 1};
    Start(route);
    On("...");
  }

  // The last command, and whether the route is the unit's own again.
  Command LastOfOperation() {
    const Command last = Commands().back();
    EXPECT_EQ(RemoteStop(Unit, nullptr), Success);
    EXPECT_EQ(Commands().back().To, Destination{});
    return last;
  }
};

TEST_F(Remote, RunsAndStopsTheControllerAndSetsItsClock) {
  for (const char* route : {MainRoute, "SerialPlcTnToVn", "EtherPlcTn", CompatRoute, "EtherDirectPlcTnToVnY"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    const auto runState = [&] {
      StatusInformation status{};
      EXPECT_EQ(StatusInformationRead(Unit, &status), Success);
      return status.RunState;
    };
    EXPECT_EQ(RemoteStop(Unit, nullptr), Success);
    EXPECT_EQ(runState(), 1);
    EXPECT_EQ(RemoteRun(Unit, nullptr), Success);
    EXPECT_EQ(runState(), 0);

    const bool compat = std::string_view(route).ends_with("VnY");
    const ClockData written{0x2023, 1, 15, 5, 10, 30, 59};
    ClockData read{};
    Forget();
    EXPECT_EQ(ClockDataWrite(Unit, &written, 0, 99), Success);
    EXPECT_EQ(ClockDataRead(Unit, &read), Success);
    EXPECT_EQ(Sent(), compat ? Like("11 01 | 7f 23 01 0f 0a 1e 3b 05", "01 02 |")
                             : Like("11 03 | ff 23 01 0f 0a 1e 3b 05 20", "01 04 |"));
    EXPECT_EQ(ToHex(&read, sizeof read), Like(Le16(compat ? 0x23 : 0x2023) + "01 00 0f 00 05 00 0a 00 1e 00 3b 00"));

    At(1).Reply("23 01 0f 0a 1e 3b 05");
    EXPECT_EQ(ClockDataRead(Unit, &read), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(read.Year, 0);
  }
}

TEST_F(Remote, EachOperationSendsItsCommandAndOnlyAResetIsProbed) {
  const struct {
    decltype(RemoteRun)* Operation;
    Patterns WithRecord;
    const char* WithNone;
  } rows[] = {
      {RemoteRun, Like("10 01 | 03 00 02 01"), "10 01 | 01 00 00 00"},
      {RemoteRun2, Like("10 01 | 03 00 02 01"), "10 01 | 01 00 00 00"},
      {RemoteStop, Like("10 02 | 03 00"), "10 02 | 01 00"},
      {RemoteStop2, Like("10 02 | 03 00"), "10 02 | 01 00"},
      {RemotePause, Like("10 03 | 03 00"), "10 03 | 01 00"},
      {RemotePause2, Like("10 03 | 03 00"), "10 03 | 01 00"},
      {RemoteStepRun, Like("10 04 | 03 00 02 01"), "10 04 | 01 00 00 00"},
      {RemoteLatchClear, Like("10 05 | 03 00"), "10 05 | 01 00"},
      {RemoteLatchClear2, Like("10 05 | 03 00"), "10 05 | 01 00"},
      {RemoteReset, Like(Probe, "10 06 | 03 00"), "10 06 | 01 00"},
      {RemoteReset2, Like(Probe, "10 06 | 03 00"), "10 06 | 01 00"},
      {RemoteSystemReset, Like(Probe, "10 0a | 03 00"), "10 0a | 01 00"},
      {RemoteSystemReset2, Like(Probe, "10 0a | 03 00"), "10 0a | 01 00"},
  };
  StartWithModules(MainRoute);
  const RemoteParameter parameter{22, 0, 3, 2, 1, 0};
  for (const auto& row : rows) {
    EXPECT_EQ(row.Operation(Unit, &parameter), Success);
    EXPECT_EQ(Sent(), row.WithRecord);
    EXPECT_EQ(row.Operation(Unit, nullptr), Success);
    const Command sent = Commands().at(0);
    EXPECT_EQ(sent.Text(), Like(row.WithNone));
    EXPECT_EQ(sent.NoReply, sent.Code == 0x1006 || sent.Code == 0x100A);
  }
}

TEST_F(Remote, AGroupIsProbedForAndThenNotAwaited) {
  for (const char* route : {MainRoute, CompatRoute}) {
    SCOPED_TRACE(route);
    Reset();
    StartWithModules(route);
    RemoteParameter parameter{22, 137, 1, 0, 0, 1};
    Expect("04 01 | bf ...");
    Expect(Probe).To(0, 255);
    EXPECT_EQ(RemoteRun(Unit, &parameter), Success);
    const Command run = LastOfOperation();
    // The main layer asks for no reply in the frame's header, the compatible one in the main code.
    EXPECT_EQ(run.Code, run.Compat ? 0x3001 : 0x1001);
    EXPECT_TRUE(run.NoReply);
    EXPECT_EQ(run.To, (Destination{7, 137}));

    // A failed probe leaves the host's progress setting.
    StatusInitialize(Unit, 0);
    At(2).EndCode(0x4031);
    EXPECT_EQ(RemoteRun(Unit, &parameter) & 0xFFFF, 0x4031u);
    EXPECT_EQ(LastOfOperation().Text(), Like(Probe));
    UnitStatus status{};
    StatusRead(Unit, &status);
    EXPECT_EQ(status.Progress, 100u);
  }
}

TEST_F(Remote, TheSecondFormsNameTheNetworkItself) {
  StartWithModules(MainRoute);
  const RemoteParameter parameter{22, 160, 1, 0, 0, 239};
  for (const auto operation :
       {RemoteRun2, RemoteStop2, RemotePause2, RemoteLatchClear2, RemoteReset2, RemoteSystemReset2}) {
    EXPECT_EQ(operation(Unit, &parameter), Success);
    EXPECT_EQ(LastOfOperation().To, (Destination{239, 160}));
  }
  const ClockData clock{};
  EXPECT_EQ(ClockDataWrite2(Unit, &clock, 255, 240), UNIT_E_TARGET);
  Expect("11 03 | ff 00*8").To(9, 255);
  EXPECT_EQ(ClockDataWrite2(Unit, &clock, 255, 9), Success);
}

TEST_F(Remote, ABadRecordSendsNothing) {
  const struct {
    const char* Route;
    decltype(RemoteRun)* Operation;
    RemoteParameter Record;
    Result Expected;
  } rows[] = {
      {MainRoute, RemoteRun, {20, 128, 2, 3, 3, 0}, UNIT_E_REMOTE_RECORD},
      {MainRoute, RemoteRun, {22, 128, 2, 3, 3, 0}, UNIT_E_STATION},
      {MainRoute, RemoteRun, {22, 161, 1, 0, 0, 1}, UNIT_E_STATION},
      {CompatRoute, RemoteRun, {22, 138, 1, 0, 0, 1}, UNIT_E_STATION},
      {MainRoute, RemoteRun, {22, 129, 2, 3, 3, 5}, UNIT_E_TARGET},
      {MainRoute, RemoteRun, {22, 255, 1, 0, 0, 2}, UNIT_E_TARGET},  // the module that may not be used
      {MainRoute, RemoteRun, {22, 0, 2, 3, 3, 0}, UNIT_E_MODE},
      {MainRoute, RemoteRun, {22, 0, 1, 3, 3, 0}, UNIT_E_REMOTE_OPTION1},
      {CompatRoute, RemoteRun, {22, 0, 1, 2, 3, 0}, UNIT_E_REMOTE_OPTION2},
      {CompatRoute, RemoteRun, {22, 137, 2, 3, 3, 1}, UNIT_E_MODE},
      {CompatRoute, RemoteStepRun, {22, 255, 1, 3, 3, 1}, UNIT_E_REMOTE_OPTION1},
      {CompatRoute, RemoteRun, {22, 129, 3, 2, 3, 1}, UNIT_E_REMOTE_OPTION2},
      {CompatRoute, RemoteReset, {22, 0, 2, 0, 0, 0}, UNIT_E_MODE},
      {MainRoute, RemoteRun2, {22, 160, 2, 0, 0, 9}, UNIT_E_MODE},
      {MainRoute, RemoteSystemReset, {22, 0, 0, 0, 0, 0}, UNIT_E_MODE},
  };
  for (const auto& row : rows) {
    Reset();
    StartWithModules(row.Route);
    EXPECT_EQ(row.Operation(Unit, &row.Record), row.Expected);
    EXPECT_EQ(Sent(), row.Record.TargetMode == 2 ? Like("04 01 | bf bf ...") : Like()) << "only a module's table";
    EXPECT_EQ(RemoteStop(Unit, nullptr), Success);
    EXPECT_EQ(Commands().back().To, Destination{});
  }
}

TEST_F(Remote, OnlyTheMainLayerReachesGroupsThroughAnotherCpu) {
  const RemoteParameter parameter{22, 129, 1, 0, 0, 1};
  for (const auto& [route, expected] : {std::pair{MainRoute, Success}, {CompatRoute, UNIT_E_STATION}}) {
    Reset();
    Parameter.ModuleIoNumber = 0x3E0;
    StartWithModules(route);
    EXPECT_EQ(RemoteStop(Unit, &parameter), expected);
  }
}

TEST_F(Remote, OneProgramIsNamedByNumberAndPaddedName) {
  const auto start = [&](const char* route) {
    Reset();
    Plc().Drives.Put(0, "MAIN.VPG", {}).Number = 5;
    StartWithModules(route);
  };
  const std::string program = " | 03 00 05 00 'MAIN    VPG ' ";
  start(CompatRoute);
  EXPECT_EQ(RemoteProgramRun2(Unit, 3, "main", 0x10001, 77), Success);
  EXPECT_EQ(RemoteProgramStop(Unit, 3, "main", 0), Success);
  EXPECT_EQ(RemoteProgramRun(Unit, 3, "ninechars", 2), UNIT_E_FILE_NAME);
  EXPECT_EQ(Sent(), Like("02 03 ...", "10 07" + program + "01 00", "02 03 ...", "10 08" + program + "00 00"));

  start(MainRoute);
  EXPECT_EQ(RemoteProgramRun(Unit, 3, "main", 1), Success);
  EXPECT_EQ(RemoteProgramStop(Unit, 3, "main", 0), Success);
  EXPECT_EQ(RemoteProgramRun(Unit, 3, "main", 2), UNIT_E_PROGRAM_RUN_ARG);
  EXPECT_EQ(RemoteProgramRun2(Unit, 3, "main", 2, 0), UNIT_E_RUN_TIME);
  EXPECT_EQ(RemoteProgramRun2(Unit, 3, "main", 2, 327'670'001), UNIT_E_RUN_TIME);
  EXPECT_EQ(Sent(), Like("18 11 ...", "10 0b" + program + "01 00 00*4", "18 11 ...", "10 08" + program + "00 00"));

  const uint32_t times[][3] = {{2, 32'766, 32'766}, {2, 32'767, 40'000}, {2, 50'000, 50'000}, {0, 32'767, 32'767}};
  for (const auto& [option, given, sent] : times) {
    Expect("10 0b" + program + Le16(option) + Le32(sent));
    EXPECT_EQ(RemoteProgramRun2(Unit, 3, "main", option, given), Success);
  }
}

TEST_F(Remote, TheHistoryIsClearedDriveByDriveOrAtOnce) {
  for (const auto& [route, codes] : {std::pair{MainRoute, "11 02, 11 02, 11 02"},
                                     {CompatRoute, "11 02, 11 02, 11 02"},
                                     {"EtherDirectPlcTn", "11 02, 11 02, 11 02"},
                                     {"EtherPlcTn", "11 02"}}) {
    Reset();
    StartWithModules(route);
    On("11 02 ...");
    At(3).EndCode(0x4031);
    BreakdownHistoryClear(Unit, 0, 0);
    EXPECT_EQ(SentCodes(), codes) << route;
  }

  Reset();
  StartWithModules(CompatRoute);
  const ClockData clock{};
  EXPECT_EQ(ClockDataWrite(Unit, &clock, 130, 5), UNIT_E_STATION);
  EXPECT_EQ(BreakdownHistoryClear(Unit, 130, 5), UNIT_E_TARGET);
  Expect("31 02 | ?? ?? ?? ??").To(7, 130).Times(5);
  EXPECT_EQ(BreakdownHistoryClear(Unit, 130, 1), Success);
}

TEST_F(Remote, TheHistoryInMemoryLooksLikeAFileOnBothLayers) {
  for (const auto& [route, lengthWord] : {std::pair{MainRoute, 6}, {CompatRoute, 3}}) {
    Reset();
    Plc().Tables[21] = {0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<uint16_t>(lengthWord), 0x1111, 0x2222};
    Start(route);
    uint32_t size = 0;
    ASSERT_EQ(BreakdownHistoryRead(Unit, 0, nullptr, &size, nullptr), Success);
    ByteVector image(size);
    EXPECT_EQ(BreakdownHistoryRead(Unit, 0, nullptr, &size, image.data()), Success);
    EXPECT_EQ(size, 70u);
    EXPECT_EQ(image, Like("40 00 ff*62 | 06 00 11 11 22 22"));

    Plc().Drives.Put(2, "OLD.VFD", Hex("01 02 03 04"));
    EXPECT_EQ(BreakdownHistoryRead(Unit, 2, "OLD", &size, image.data()), Success);
    EXPECT_EQ(ToHex(image.data(), size), "01 02 03 04");
  }
}

TEST_F(Remote, AHistoryThatRunsPastItsTableIsRefused) {
  // The length word is the tenth of twelve.
  const std::pair<uint16_t, Result> cases[] = {
      {6, Success}, {7, Success}, {8, UNIT_E_REPLY_INVALID}, {0xFFFE, UNIT_E_REPLY_INVALID}};
  Plc().Tables[21] = Words(12);
  Start(MainRoute);
  for (const auto& [length, result] : cases) {
    SCOPED_TRACE(length);
    Plc().Tables[21][9] = length;
    uint32_t size = 0;
    EXPECT_EQ(BreakdownHistoryRead(Unit, 0, nullptr, &size, nullptr), result);
    ByteVector image(64 + length, 0xEE);
    EXPECT_EQ(BreakdownHistoryRead(Unit, 0, nullptr, &size, image.data()), result);
    if (result == Success) {
      // The image fills the size that was answered, and an odd length ends in a byte that no word holds.
      EXPECT_EQ(size, 64u + length);
      EXPECT_EQ(image, Like("40 00 ff*62" + Le16(length) + "00*" + std::to_string(length - 2)));
    }
  }
}

}  // namespace
}  // namespace ztunit::test

#include <functional>

#include "diagnostics/diagnostics_test.h"

namespace ztunit::test {
namespace {

class NetworkTests : public DiagnosticsTest {
 protected:
  // The names that the CPU module was asked to convert, each once.
  std::string NamesUsed() {
    std::string names;
    for (const std::string& line : Cpu().Calls.Take({"DeviceConvert"})) {
      const std::string name = line.substr(line.rfind(' '));
      if (names.find(name) == std::string::npos) names += name;
    }
    return names;
  }
};

TEST_F(NetworkTests, AModuleRunsTheLoopAndCommunicationTests) {
  for (const char* route : {"SerialPlcTn", "EtherPlcTn"}) {
    SCOPED_TRACE(route);
    Reset();
    StartWithModules(route);
    Expect("02 10 40 00 |").To(3, 9).Reply("10 20 30");
    EXPECT_EQ(LoopTest(Unit, 1, 64, &Length, Data.data()), Success);
    EXPECT_EQ(Answered(), Like("10 20 30"));

    Expect("02 40 07 00 | ff ff ff ff 02 00 'hi'").To(3, 125).Reply("'ok'");
    EXPECT_EQ(CommunicationTest(Unit, 3, 0, 2, "hi", 7, 500'000'000, &Length, Data.data()), Success);
    EXPECT_EQ(Answered(), Like("'ok'"));
    ExpectRouteBack();

    EXPECT_EQ(StationOrderTest(Unit, 1, 65, &Length, Data.data()), UNIT_E_TEST_STATION);
    EXPECT_EQ(CommunicationTest(Unit, 3, 1, 901, Data.data(), 0, 0, &Length, Data.data()), UNIT_E_SIZE);
    EXPECT_EQ(CommunicationTest(Unit, 3, 1, 0, Data.data(), 65536, 0, &Length, Data.data()), UNIT_E_TEST_VALUE);
  }
}

TEST_F(NetworkTests, TheLinkTestHoldsOneRelayOfTheChannelsDevices) {
  const struct {
    uint32_t Mode;
    int32_t Station;
    uint32_t SubMode;
    Words Registers, Relays;
  } cases[] = {
      {0, 99, 0, {1, 0, 0, 0, 0}, {0, 0, 1, 0}},    {1, 255, 1, {0, 0, 0, 0, 0}, {0, 1, 0, 0}},
      {1, 255, 2, {128, 0, 0, 0, 0}, {0, 0, 1, 0}}, {1, 64, 1, {2, 0, 0, 0, 0x8000}, {0, 0, 0, 1}},
      {2, 130, 2, {194, 0, 0, 0, 0}, {0, 0, 1, 0}},
  };
  StartWithModules("EtherPlcTnToVnY");
  for (const auto& each : cases) {
    Words held;
    Expect("04 01 | bf ...").Times(4);
    Expect("04 01 | a1 00 40 02 ...").Run([&] { held = Plc().Devices.Get("SB200", 4); });
    EXPECT_EQ(NetworkTest(Unit, 3, each.Mode, each.Station, each.SubMode), Success);
    EXPECT_EQ(Plc().Devices.Get("SW200", 5), each.Registers);
    EXPECT_EQ(held, each.Relays);
    EXPECT_EQ(Plc().Devices.Get("SB200", 4), Words(4));
  }
  EXPECT_EQ(NetworkTest(Unit, 1, 2, 138, 0), UNIT_E_STATION);
  EXPECT_EQ(NetworkTest(Unit, 1, 0, 0, 3), UNIT_E_NETWORK_TEST_MODE);

  Forget();
  At(2).EndCode(0x4031);
  EXPECT_EQ(NetworkTest(Unit, 3, 0, 0, 0) & 0xFFFF, 0x4031u) << "an unread channel must not shift the devices";
  EXPECT_EQ(SentCodes(), "04 01, 04 01");
}

TEST_F(NetworkTests, EveryFormClearsTheRelaysItMaySetAndGivesTheHostItsProgressBack) {
  enum class Relays { NeverWritten, Cleared, LeftSet };
  const std::string resultRead = "04 01 | a1 00 40 00 ...";
  const struct {
    const char* What;
    std::function<void()> Script;
    Result Expected;
    Relays After;
  } cases[] = {
      {"the registers refused", [&] { Expect("14 01 ...").EndCode(0x4031); }, MainEnd(0x4031), Relays::NeverWritten},
      {"the relays set but their reply lost",
       [&] { Expect("14 02 ...").Run([&] { Plc().Devices.Set("SB2", {1}); }).Silence(); }, UNIT_E_LINE_TIMEOUT,
       Relays::Cleared},
      {"the result refused",
       [&] {
         Expect("14 02 ...");
         Expect(resultRead).EndCode(0x4031);
       },
       MainEnd(0x4031), Relays::Cleared},
      {"a cancel while the result is read",
       [&] {
         Expect("14 02 ...");
         Expect(resultRead).Run([&] { RequestCancel(Unit, 1); });
       },
       UNIT_E_CANCELLED, Relays::Cleared},
      {"the clearing refused",
       [&] {
         Expect("14 02 ...");
         Expect(resultRead);
         Expect("14 02 ...").EndCode(0x4031);
       },
       MainEnd(0x4031), Relays::LeftSet},
  };
  for (const char* route : {"EtherPlcTnToVnY", "EtherPlcTnToVn", "SerialPlcTnToVRU1"}) {
    for (const auto& [what, script, expected, after] : cases) {
      SCOPED_TRACE(testing::Message() << route << ", " << what);
      Reset();
      StartWithModules(route);
      Plc().Tables[WorkTables::Stations][2] = 0x400C;  // channel 1 for every form
      On("...").Reply("00*64");
      On("04 01 ...");
      On("14 ...");
      On("02 0a ...").Reply("00*4 12 00");
      On("18 28 ...").Reply("12 00 00*10 00 01 00 00 05 00 00 03");  // the main layer's refresh: SB100, SW300
      script();
      StatusInitialize(Unit, 0);
      EXPECT_EQ(NetworkTest(Unit, 1, 0, 0, 0) & 0xFFFF, expected & 0xFFFF);
      if (after == Relays::NeverWritten) {
        EXPECT_EQ(SentCodes().find("14 02"), std::string::npos);
      } else if (after == Relays::Cleared) {
        EXPECT_EQ(Plc().Devices.Get("SB0", 4), Words(4));
        EXPECT_EQ(Plc().Devices.Get("SB100", 4), Words(4));
      } else {
        EXPECT_EQ(Plc().Devices.Get("SB0", 4), (Words{0, 0, 1, 0}));
      }

      RequestCancel(Unit, 0);
      int32_t points = 0;
      uint16_t word = 0;
      EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), Success);
      UnitStatus status{};
      StatusRead(Unit, &status);
      EXPECT_EQ(status.Progress, 100u) << "progress stays on";
    }
  }
}

TEST_F(NetworkTests, TheMainLinkTestAlsoWritesTheDevicesThatRefreshTheModule) {
  StartWithModules("EtherPlcTnToVn");
  On("...").Reply("00*64");
  On("04 01 ...");
  On("14 ...");
  const auto blockIs = [&](const char* number, const char* bytes) {
    Expect(std::string("02 0a ... ") + number).Reply("00*4 12 00");
    Expect("18 28 ...").Reply(std::string("12 00 ") + bytes);
  };
  blockIs("00 50", "00*8 01 00*9");
  blockIs("11 52", "00*6 02 00 00 00 00 01 03 00 10 00 00 03");
  EXPECT_EQ(NetworkTest(Unit, 2, 1, 64, 1), Success);
  EXPECT_EQ(NamesUsed(),
            " J5\\SW0000 SW0300 J5\\SB0000 J5\\SB0001 J5\\SB0002 J5\\SB0003 SB0100 SB0101 SB0102 SB0103 J5\\SB0040");
  EXPECT_EQ(Plc().Devices.Get("SW300", 3), (Words{0, 0x8000, 0}));
  EXPECT_EQ(Plc().Devices.Get("SB100", 4), Words(4));
  EXPECT_EQ(Clock.Sleeps, std::vector<uint32_t>{100});

  // A CPU that refreshes none of the module's registers has none of its own to write.
  blockIs("00 50", "00*8 01 00*9");
  blockIs("11 52", "00*6 00 00 00 00 00 01 00 00 00 00 00 03");
  EXPECT_EQ(NetworkTest(Unit, 2, 0, 0, 0), Success);
  EXPECT_EQ(NamesUsed(),
            " J5\\SW0000 J5\\SB0000 J5\\SB0001 J5\\SB0002 J5\\SB0003 SB0100 SB0101 SB0102 SB0103 J5\\SB0040");
  EXPECT_EQ(Plc().Devices.Get("SB100", 4), Words(4));

  blockIs("00 50", "00*18");
  Expect("02 0a ... 01 52").EndCode(0x4081);
  EXPECT_EQ(NetworkTest(Unit, 2, 0, 0, 0), Success);
  EXPECT_EQ(Plc().Devices.Get("SW200", 1), Words{1});
}

TEST_F(NetworkTests, APingWaitsLongerAndChecksTheEchoedAddress) {
  Start("SerialPlcTn");
  Expect("16 20 | 03 02 a8 c0 04 00").To(2, 5, 0x10).Within(7000).Reply("03 02 a8 c0");
  EXPECT_EQ(EtherPingTest(Unit, 0x10, 2, 5, "192.168.002.3", 4), Success);
  Expect("01 62 |").To(0, 255, 0x3E1).EndCode(0x4002);
  Expect("16 20 ...").Reply("04 02 a8 c0");
  EXPECT_EQ(EtherPingTest(Unit, 0x3E1, 0, 255, "192.168.2.3", 1), UNIT_E_IP_ADDRESS);
  Expect("16 17 |").To(0, 255, 2).Within(5000);
  EXPECT_EQ(EtherPutoutErr(Unit, 2, 0, 255), Success);
  ExpectRouteBack();

  Forget();
  for (const char* text : {"1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.3.0004", "1..3.4", "1.2.3.+4", "1.2.3.-0", ""}) {
    EXPECT_EQ(EtherPingTest(Unit, 0, 0, 255, text, 1), UNIT_E_IP_ADDRESS) << text;
  }
  EXPECT_EQ(EtherPingTest(Unit, 0, 0, 255, "1.2.3.4", 0), UNIT_E_PING_COUNT);
  EXPECT_EQ(EtherPingTest(Unit, 1024, 0, 255, "1.2.3.4", 1), UNIT_E_MODULE_NUMBER);
  EXPECT_EQ(EtherPingTest(Unit, 0, 240, 1, "1.2.3.4", 1), UNIT_E_STATION);
  EXPECT_EQ(Sent(), Lines());
}

TEST_F(NetworkTests, TheTurnTestReplacesTheDataAndNamesWhoAnswered) {
  Start("SerialPlcTn");
  ByteVector data(960, 0x10);
  int32_t length = 0;
  char address[16];
  Expect("06 21 | 00*4 02 00 10 10").Reply("ff fe fd fc 04 00 'abcd'");
  EXPECT_EQ(EtherTurnTest(Unit, 0, 0, 255, 2, data.data(), &length, address), Success);
  EXPECT_EQ(std::string(data.begin(), data.begin() + length), "abcd");
  EXPECT_STREQ(address, "252.253.254.255");

  for (const char* reply : {"00*4 c2 03 00*962", "00*4 04 00 'abc'"}) {
    Expect("06 21 ...").Reply(reply);
    EXPECT_EQ(EtherTurnTest(Unit, 0, 0, 255, 2, data.data(), &length, address), UNIT_E_REPLY_INVALID);
  }
  EXPECT_EQ(EtherTurnTest(Unit, 0, 0, 255, 3, data.data(), &length, address), UNIT_E_SIZE);
}

}  // namespace
}  // namespace ztunit::test

// Scattered points: random access, the device monitor, forced devices.
#include "devices/devices_test.h"

namespace ztunit::test {
namespace {

class Points : public DevicesTest {
 protected:
  Result Read(const Names& names, Words& values, int32_t mode = 0) {
    return DeviceRandomRead(Unit, names, names.Count(), mode, &status1_, &status2_, values.data());
  }

  uint32_t status1_ = 0;
  uint32_t status2_ = 0;
  uint32_t points_ = 0;
};

// The image of a monitor of M3, D1 and LZ2 with the stand-in's point table.
const std::string MonitorImage =
    "40 00 ff*62 | 22 00 01 01 01 ff 01 ff | 08 00 01 00 a8 30 ff ff | a8 00 01 00*3 90 00 03 00*3 62 00 02 00*3";

TEST_F(Points, TravelSortedByKindAndLandInListOrder) {
  Start();
  std::vector<std::string> list = {"LZ1"};
  for (int bit = 0; bit < 17; ++bit) list.push_back("M" + std::to_string(bit));
  list.push_back("D9");
  const Names names(list);
  Words values(20);
  values[0] = 0x5678, values[1] = 0x1234, values[3] = 1, values[18] = 1, values[19] = 0xBEEF;

  Words written = values;
  written[2] = 0xFFFE;  // only bit 0 counts
  Expect("14 02 | 01 11 01 00 | a8 00 09 00*7 | 90 00*9 ... 62 00 01 00*7 | ef be | 02 00 01 00 | 78 56 34 12");
  EXPECT_EQ(DeviceRandomWrite(Unit, names, names.Count(), written.data()), Success);

  Words read(20, 0xEEEE);
  Expect("04 03 | 01 11 01 00*3 | a8 00 09 ...").Reply("05 06 | ef be | 02 00 01 00 | 78 56 34");
  EXPECT_EQ(Read(names, read, 1), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(read, Words(20, 0xEEEE));
  Expect("04 03 ...").Reply("05 06 | ef be | 02 00 01 00 | 78 56 34 12");
  EXPECT_EQ(Read(names, read, 1), Success);
  EXPECT_EQ(read, values);
  EXPECT_EQ(std::pair(status1_, status2_), std::pair(5u, 6u));
}

TEST_F(Points, AreSplitByCountAndWritesAlsoByBytes) {
  Start("EtherPlcTnToVnY");
  const Words written = SomeWords(400);
  Words read(400);
  const Names names("LZ", 200);
  StatusInitialize(Unit, 0);
  EXPECT_EQ(DeviceRandomWrite(Unit, names, 200, written.data()), Success);
  EXPECT_EQ(Sent(), Like("14 02 | 00 00 44 ...", "14 02 | 00 00 44 ...", "14 02 | 00 00 40 ..."));
  EXPECT_EQ(Progress(), 100u);
  EXPECT_EQ(Read(names, read), Success);
  EXPECT_EQ(Sent(), Like("04 02 | 00 00 60 ...", "04 02 | 00 00 60 ...", "04 02 | 00 00 08 ..."));
  EXPECT_EQ(read, written);
}

TEST_F(Points, TheWideReadTakesOneRequestAndLeavesTheLimit) {
  Start();
  Words values(193);
  EXPECT_EQ(DeviceRandomRead192(Unit, Names("D", 193), 193, 0, &status1_, &status2_, values.data()), UNIT_E_SIZE);
  EXPECT_EQ(DeviceRandomRead192(Unit, Names("D", 192), 192, 0, &status1_, &status2_, values.data()), Success);
  EXPECT_EQ(Read(Names("D", 97), values), Success);
  EXPECT_EQ(Sent(), Like("04 02 | c0 ...", "04 02 | 60 ...", "04 02 | 01 ..."));
}

TEST_F(Points, ThePointTableFormSendsWhatTheCpuModuleFitsAndStopsWhenNothingDoes) {
  const Names names({"M1", "D2", "LZ0", "M3", "D4"});
  Words values(6);
  Plc().Tables[WorkTables::Capability] = {1, 8, 0, 0, 0, 0, 1};
  Plc().Devices.Set("M1", {1, 0, 1});
  Plc().Devices.Set("D2", {22, 0, 44});
  Plc().Devices.Set("LZ0", {5, 6});
  StartLimited(64 + 18);
  EXPECT_EQ(Read(names, values), Success);
  EXPECT_EQ(values, (Words{1, 22, 5, 6, 1, 44}));
  EXPECT_EQ(Sent(),
            Like("04 02 | 02 01 00 00 01 00 | 08 00 01 00 a8 30 00 00 | a8 00 02 00*3 a8 00 04 00*3 90 00 01 00*3",
                 "04 02 | 00 01 01 00 01 00 | 08 00 01 00 a8 30 00 00 | 90 00 03 00*3 62 00*5"));
  EXPECT_EQ(Read(names, values, 1), Success);
  EXPECT_EQ(Sent(), Like("04 03 | 02 02 01 00 00 00 ..."));

  StartLimited(64 + 5);
  EXPECT_EQ(Read(names, values), UNIT_E_SIZE);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(Points, EveryNameIsCheckedBeforeTheModeAndBeforeAnythingIsSent) {
  Start();
  std::vector<std::string> list(100, "D0");
  list.back() = "Q0";
  Words values(100);
  EXPECT_EQ(Read(Names(list), values, 2), standin::UnknownDevice);
  EXPECT_EQ(DeviceRandomWrite(Unit, Names(list), 100, values.data()), standin::UnknownDevice);
  EXPECT_EQ(Read(Names({"D0"}), values, 2), UNIT_E_RANDOM_MODE);
  EXPECT_EQ(DeviceRandomWrite(Unit, nullptr, 0, nullptr), UNIT_E_SIZE);
  EXPECT_EQ(BitDeviceON(Unit, Name("D0")), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(BitDeviceON(Unit, Name("Q0")), standin::UnknownDevice);
  EXPECT_EQ(BitDeviceON(Unit, Name("Y1F")), Success);
  EXPECT_EQ(BitDeviceOFF(Unit, Name("Y1F")), Success);
  EXPECT_EQ(Sent(), Like("14 02 | 00 01 00 00 | 9d 00 1f 00*7 | 01 00", "14 02 | 00 01 00 00 | 9d 00 1f 00*7 | 00 00"));
}

TEST_F(Points, AMonitorIsRegisteredInEachLayersWayAndReadInListOrder) {
  const struct {
    const char* Route;
    std::string Filler;
    Lines Store;
  } forms[] = {
      {"EtherPlcTn", "", {"0b 03 | 39 00 00 f8 31 00 | " + MonitorImage}},
      {"EtherPlcTnToVn",
       "",
       {"18 27 | 00*4 00 01 00 00 08 00 'MON.V1F' 00", "18 29 | 07 00 00*4 62 00 | " + MonitorImage,
        "18 2a | 07 00 01 00"}},
      {"EtherPlcTnToVnY",
       "ff ff ",
       {"08 08 | 01 00 00 00 05 00 'MON     V1F '", "12 03 | 00*6 05 00 'MON     V1F ' 00*4 62 00 | " + MonitorImage,
        "08 08 | 00 00 ..."}},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.Route);
    Reset();
    Start(form.Route);
    Words values(4);
    EXPECT_EQ(DeviceMonitorRead(Unit, &points_, &status1_, &status2_, values.data()), UNIT_E_MONITOR_NOT_REGISTERED);

    Expect("0b 01 | 00*6 62 00 00 00").Reply(form.Filler + "05 00 'MON     V1F '");
    for (const std::string& request : form.Store)
      Expect(request).Reply(request.starts_with("18 29") ? "62 00" : "07 00");
    Expect("08 01 | 01 00").Reply(form.Filler);
    EXPECT_EQ(DeviceMonitorRegist(Unit, Names({"M3", "D1", "LZ2"}), &points_, 3), Success);

    // A registration that fails leaves this one in force.
    At(1).EndCode(0x4031);
    EXPECT_NE(DeviceMonitorRegist(Unit, Names({"D7"}), &points_, 1), Success);
    Expect("08 02 |").Reply(form.Filler + "01 02 | 34 12 | 01 00 | 0a 00 0b 00");
    EXPECT_EQ(DeviceMonitorRead(Unit, &points_, &status1_, &status2_, values.data()), Success);
    EXPECT_EQ(values, (Words{1, 0x1234, 10, 11}));
    EXPECT_EQ(points_, 3u);
  }
}

TEST_F(Points, AMonitorFollowsTheDevicesUntilAnotherReplacesIt) {
  for (const char* route : {"EtherPlcTn", "EtherPlcTnToVn", "EtherPlcTnToVnY"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);

    // The image of so many points takes several requests, and their bits do not fill the last word.
    std::vector<std::string> list;
    for (int i = 0; i < 150; ++i) {
      for (const char* device : {"LZ", "M", "D"}) list.push_back(device + std::to_string(i));
    }
    ASSERT_EQ(DeviceMonitorRegist(Unit, Names(list), &points_, 450), Success);
    EXPECT_TRUE(Plc().Drives.Idle());

    for (const uint16_t scan : {1, 2}) {
      Words expected;
      for (uint16_t i = 0; i < 150; ++i) {
        const uint16_t bit = (i + scan) % 3 == 0, word = 1000 * scan + i;
        Plc().Devices.Set("LZ" + std::to_string(2 * i), {i, scan});
        Plc().Devices.Set("M" + std::to_string(i), {bit});
        Plc().Devices.Set("D" + std::to_string(i), {word});
        expected.insert(expected.end(), {i, scan, bit, word});
      }
      Words values(expected.size());
      EXPECT_EQ(DeviceMonitorRead(Unit, &points_, &status1_, &status2_, values.data()), Success);
      EXPECT_EQ(values, expected);
    }

    Words one(1);
    ASSERT_EQ(DeviceMonitorRegist(Unit, Names({"D7"}), &points_, 1), Success);
    EXPECT_EQ(DeviceMonitorRead(Unit, &points_, &status1_, &status2_, one.data()), Success);
    EXPECT_EQ(one, Words{2007});
  }
}

TEST_F(Points, AMonitorHasLimitsAndAFailedWriteLetsGoOfItsFile) {
  Start("EtherPlcTnToVn");
  uint32_t reserved = 1;
  EXPECT_EQ(DeviceMonitorRegistMaxGet(Unit, &points_, &reserved), Success);
  EXPECT_EQ(points_, 480u);
  EXPECT_EQ(DeviceMonitorRegist(Unit, nullptr, &points_, 481), UNIT_E_SIZE);
  EXPECT_EQ(DeviceMonitorRegist(Unit, nullptr, &points_, -1), UNIT_E_SIZE);
  EXPECT_EQ(DeviceMonitorRegist(Unit, Names("M", 256), &points_, 256), UNIT_E_SIZE);

  Expect("0b 01 ...").Reply("05 00 'MON     V1F '");
  Expect("18 27 ...").Reply("07 00");
  Expect("18 29 ...").EndCode(0x4031);
  EXPECT_EQ(DeviceMonitorRegist(Unit, Names("M", 255), &points_, 255), MainEnd(0x4031));
  EXPECT_EQ(SentCodes(), "0b 01, 18 27, 18 29, 18 2a");
}

TEST_F(Points, AMonitorBlockPastTheAreaIsRefused) {
  // Blocks have 2,048 words, and the area ends at word 65,536. With two points and a point table of 4,010 bytes the
  // image has 2,048 words.
  const struct {
    std::string Block;
    size_t PointTable;
    Result Regist;
  } cases[] = {{"1F", 4010, Success},
               {"1F", 4014, UNIT_E_REPLY_INVALID},
               {"20", 4, UNIT_E_REPLY_INVALID},
               {"FF", 4, UNIT_E_REPLY_INVALID},
               {"-1", 4, UNIT_E_REPLY_INVALID}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Block + " " + std::to_string(row.PointTable));
    Reset();
    Start("EtherPlcTn");
    Cpu().PointTable.resize(row.PointTable);
    Expect("0b 01 ...").Reply("05 00 'MON     V" + row.Block + " '");
    On("0b 03 ...").Reply("");
    On("08 01 | 01 00").Reply("");
    EXPECT_EQ(DeviceMonitorRegist(Unit, Names({"M3", "D1"}), &points_, 2), row.Regist);
    if (row.Regist != Success) {
      EXPECT_EQ(SentCodes(), "0b 01");
      continue;
    }
    uint32_t end = 0;
    for (const Command& command : Commands()) {
      if (command.Code == 0x0B03) end = LoadU16(command.Data, 2) + LoadU16(command.Data, 4);
    }
    EXPECT_EQ(end, 0x10000u);
  }
}

TEST_F(Points, ForcingSendsOnlyWhatChanges) {
  Plc().Tables[42] = {1, 2, 1, 0x8010, 0x0011, 0x8010};  // X10 on, X11 off, Y10 on
  Start();
  const struct {
    uint32_t Mode;
    std::vector<std::string> Devices;
    Result Answer;
    Lines Changes;
  } cases[] = {
      {1, {"X10"}, Success, {}},
      {1, {"X10", "X11", "Y11"}, Success, {"01 00 01 00 11 80", "01 00 00 00 11 80"}},
      {0, {"Y10", "X10"}, Success, {"00 00 00 00 10 00", "00 00 01 00 10 00"}},
      {0, {"X10", "Y11"}, UNIT_E_DEVICE_KIND, {}},
      {1, {"X5", "X5"}, UNIT_E_DEVICE_KIND, {}},
      {1, {"M5"}, UNIT_E_DEVICE_KIND, {}},
      {1, {"Y8005"}, UNIT_E_DEVICE_KIND, {}},
  };
  const Words on(32, 3);
  On("08 11 ...");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Devices.back());
    Lines expected = {"04 01 | bf bf 00 00 2a 00 03 00", "04 01 | bf bf 03 00 2a 00 03 00"};
    for (const std::string& change : c.Changes) expected.push_back("08 11 | " + change);
    EXPECT_EQ(XYDeviceONOFFRegist(Unit, c.Mode, Names(c.Devices), c.Devices.size(), on.data()), c.Answer);
    EXPECT_EQ(Sent(), Like(expected));
  }

  // Y0 to Y29 include the registered Y10, so they make 32 in all.
  EXPECT_EQ(XYDeviceONOFFRegist(Unit, 1, Names("Y", 31), 31, on.data()), UNIT_E_SIZE);
  EXPECT_EQ(XYDeviceONOFFRegist(Unit, 1, Names("Y", 30), 30, on.data()), Success);
  EXPECT_EQ(XYDeviceONOFFRegist(Unit, 1, nullptr, 0, nullptr), UNIT_E_SIZE);
  Expect("08 12 |");
  EXPECT_EQ(XYDeviceONOFFRegist(Unit, 0, nullptr, 0, nullptr), Success);

  Plc().Tables[42][1] = 32;
  XYDeviceStatus status{};
  EXPECT_EQ(XYDeviceONOFFStatusRead(Unit, &status), UNIT_E_REPLY_INVALID);
}

TEST_F(Points, AForcedListThatRunsPastItsTableIsRefused) {
  // Three registrations behind the head of three words.
  Plc().Tables[42] = {1, 2, 1, 0x8010, 0x0011, 0x8010};
  Start();
  for (const auto& [xCount, result] : {std::pair{2, Success}, {3, UNIT_E_REPLY_INVALID}}) {
    SCOPED_TRACE(xCount);
    Plc().Tables[42][1] = xCount;
    XYDeviceStatus status{};
    EXPECT_EQ(XYDeviceONOFFStatusRead(Unit, &status), result);
    EXPECT_EQ(SentCodes(), result == Success ? "04 01, 04 01" : "04 01");
  }
}

}  // namespace
}  // namespace ztunit::test

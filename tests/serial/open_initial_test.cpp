#include <numeric>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

constexpr const char* MainForm = "SerialPlcTnToVn";
constexpr const char* TnForm = "SerialPlcTn";
constexpr const char* VnZForm = "SerialPlcTnToVnZ";

class Initial : public UnitTest {
 protected:
  void Prepare(const char* route) {
    Create(route);
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    Forget();
  }
  Result Run(uint32_t mode = ZtOpenInitialFull) { return OpenInitial(Unit, &InitialRecord, mode); }
};

TEST_F(Initial, EachFormSendsItsOwnReads) {
  const std::string model = "01 01 | 00 01", identity = "01 62 ...";
  const std::string count = "bf bf 00 01 00 00 02 00", image = "bf bf 00 01 00 00 02 02";
  const std::string capability = "bf bf 00 00 2c 00 0e 00", path = "bf bf 00 00 32 00 97 00";
  const std::string supportCount = "bf bf 00 00 2d 00 01 00", support = "bf bf 03 00 2d 00 05 00";
  const std::string plain = "04 01 | ", early = "04 20 | ";
  const struct {
    const char* Route;
    bool Encrypts;
    Lines Expected;
  } cases[] = {
      {TnForm,
       false,
       {model, identity, plain + "a9 00 1e 01 00 00 1a 00", plain + count, plain + image, plain + capability,
        plain + path, plain + supportCount, plain + support}},
      {TnForm,
       true,
       {model, identity, "04 21 | 00*8", early + count, early + image, early + capability, early + path,
        early + supportCount, early + support}},
      {MainForm,
       false,
       {model, identity, plain + "a9 00 22 01 00 00 0f 00", plain + count, plain + image, plain + capability,
        plain + path, plain + "bf bf 05 00 2d 00 01 00", plain + "bf bf 03 00 2d 00 01 00",
        plain + "bf bf 04 00 2d 00 01 00"}},
      {MainForm,
       true,
       {model, identity, "04 21 | 00*8", early + count, early + image, plain + capability, plain + path,
        plain + "bf bf 05 ...", plain + "bf bf 03 ...", plain + "bf bf 04 ...", plain + "bf bf 02 00 57 00 01 00"}},
  };
  for (const auto& [route, encrypts, expected] : cases) {
    Reset();
    Plc().Identity.Encrypts = encrypts;
    Plc().Devices.Set("SD290", {1});
    Plc().Tables.EntryCount = 300;
    Prepare(route);
    InitialRecord = {};
    EXPECT_EQ(Run(), Success);
    EXPECT_EQ(Sent(), Like(expected));
    EXPECT_NE(InitialRecord.DevicePointTable, nullptr);
  }
}

TEST_F(Initial, TheRegistersReachTheCpuModuleInItsOrder) {
  // Each register holds its distance from SD282, plus 1.
  const auto run = [](uint16_t first, uint16_t last) {
    std::string text;
    for (uint16_t number = first; number <= last; ++number) text += Le16(number - 281);
    return text;
  };
  const struct {
    const char* Route;
    bool Encrypts;
    bool ZerosAtFirst;
    std::string Expected;
  } cases[] = {
      {TnForm, false, false, run(290, 311) + run(286, 289) + "00*8"},
      {TnForm, true, false, run(290, 311) + run(286, 289) + run(282, 285)},
      {VnZForm, false, false, run(290, 311) + run(286, 289) + run(282, 285)},
      {TnForm, false, true, run(290, 311) + "ee*8 00*8"},
      {MainForm, false, false, run(290, 304) + "00*30"},
  };
  for (const auto& [route, encrypts, zerosAtFirst, expected] : cases) {
    Reset();
    Words registers(30);
    std::iota(registers.begin(), registers.end(), 1);
    Plc().Devices.Set("SD282", registers);
    Plc().Identity.Encrypts = encrypts;
    Cpu().CheckInputSize = 60;
    Prepare(route);
    if (zerosAtFirst) At(3).Reply("ee*8 00*4 ee*40");
    EXPECT_EQ(Run(), Success);
    EXPECT_EQ(Cpu().CheckInput, Like(expected)) << route;
  }
}

TEST_F(Initial, TheQuickModeReadsOnlyTheEntriesThatItNeeds) {
  const struct {
    const char* Route;
    bool Encrypts;
    uint32_t Tables;
    std::vector<uint32_t> Words;
    Lines Calls;
  } cases[] = {
      {TnForm, false, 0x60, {0xAE, 0xC6}, {"WorkDeviceTableRead 0 89", "WorkDeviceTableMake 700"}},
      {TnForm, true, 0x57, {0xAE, 0xC6, 0x15A}, {"WorkDeviceTableRead 0 89", "WorkDeviceTableMake 700"}},
      {MainForm, false, 44, {0xAE}, {"WorkDeviceTableRead 0 101", "WorkDeviceTableMake 404"}},
      {MainForm, false, 40, {}, {"WorkDeviceTableRead 0 101", "WorkDeviceTableMake 404"}},
  };
  for (const auto& [route, encrypts, tables, words, calls] : cases) {
    Reset();
    Plc().Identity.Encrypts = encrypts;
    Plc().Tables.EntryCount = tables;
    Prepare(route);
    EXPECT_EQ(Run(ZtOpenInitialQuick), Success);
    std::vector<uint32_t> read;
    for (const Command& command : Commands()) {
      if (ToHex(command.Data) == Like("bf bf ?? ?? 00 00 04 00")) {
        read.push_back(LoadU16(command.Data, 2) - WorkTables::AreaBase);
      }
    }
    EXPECT_EQ(read, words);
    Lines first = Cpu().Calls.Take({"WorkDeviceTableRead", "WorkDeviceTableMake"});
    first.resize(2);
    EXPECT_EQ(first, calls);
  }
}

TEST_F(Initial, TheWorkDeviceModeKeepsTheDeviceCheckTable) {
  Prepare(TnForm);
  EXPECT_EQ(Run(ZtOpenInitialWorkDevicesOnly), Success);
  EXPECT_EQ(Cpu().Calls.Take({"DeviceCheckTableMake2", "WorkDeviceTableMake"}), Like("WorkDeviceTableMake 1028"));
}

TEST_F(Initial, FailsOnlyForWhatItCannotDoWithout) {
  const struct {
    const char* Command;
    const char* Reply;
    uint16_t EndCode;
    Result Expected;
  } cases[] = {
      {"01 01 | ...", "' '*16 00*17", 0, UNIT_E_CPU_UNKNOWN},
      {"01 62 ...", "", 0x4001, Success},
      {"01 62 ...", "", 0x4003, MainEnd(0x4003)},
      {"04 01 | a9 ...", "", 0x4031, MainEnd(0x4031)},
      {"04 01 | bf bf 00 01 00 00 02 00", "00 00 00 80", 0, UNIT_E_REPLY_INVALID},
      {"04 01 | bf bf 00 01 00 00 02 02", "", 0x4031, MainEnd(0x4031)},
      {"04 01 | bf bf ?? 00 2c ...", "", 0x4031, Success},
      {"04 01 | bf bf ?? 00 2d ...", "", 0x4031, Success},
      {"04 01 | bf bf ?? 00 32 ...", "", 0x4031, Success},
  };
  for (const char* route : {MainForm, TnForm}) {
    for (const auto& [command, reply, endCode, expected] : cases) {
      Reset();
      Prepare(route);
      endCode != 0 ? On(command).EndCode(endCode) : On(command).Reply(reply);
      EXPECT_EQ(Run(), expected) << route << ", " << command;
    }
  }
}

TEST_F(Initial, ForcedAuthenticationNeedsTheEncryptedSession) {
  const struct {
    const char* Route;
    bool Encrypts;
    uint16_t SupportCount;
    Result Expected;
  } cases[] = {
      {MainForm, false, 15, UNIT_E_AUTHENTICATION_UNAVAILABLE},
      {TnForm, false, 4, UNIT_E_AUTHENTICATION_UNAVAILABLE},
      {TnForm, false, 3, Success},  // the word that offers it is not counted
      {TnForm, false, 1, Success},
      {TnForm, true, 15, Success},
  };
  for (const auto& [route, encrypts, supportCount, expected] : cases) {
    Reset();
    Plc().Identity.Encrypts = encrypts;
    Plc().Tables[WorkTables::Support] = {supportCount, 0, 0, 0, 0x10, 0, 0, 0};
    Prepare(route);
    SetAuthenticationForceFlag(Unit, 1);
    EXPECT_EQ(Run(), expected) << route << ", " << supportCount;
  }
}

TEST_F(Initial, AnEncryptingCpuMustHaveItsSessionTable) {
  Plc().Identity.Encrypts = true;
  Plc().Tables[WorkTables::Session] = {};
  Prepare(TnForm);
  EXPECT_EQ(Run(), UNIT_E_CPU_FUNCTION);
}

TEST_F(Initial, WorkDeviceRead2FillsTheBufferInOrder) {
  Plc().Tables[9] = SomeWords(2000);
  Start(TnForm);
  uint32_t available = 0;
  EXPECT_EQ(WorkDeviceRead2(Unit, 9, 500, 2000, &available, nullptr), Success);
  EXPECT_EQ(available, 1500u);

  Words words(2000);
  EXPECT_EQ(WorkDeviceRead2(Unit, 9, 1, 2000, &available, words.data()), UNIT_E_SIZE);
  EXPECT_EQ(WorkDeviceRead2(Unit, 9, 0, 2000, &available, words.data()), Success);
  EXPECT_EQ(words, SomeWords(2000));
  EXPECT_EQ(Sent(), Like("04 20 | bf bf 00 00 09 00 c0 03", "04 20 | bf bf c0 03 09 00 c0 03",
                         "04 20 | bf bf 80 07 09 00 50 00"));
}

TEST_F(Initial, ThePointTableGoesToTheHostAndBack) {
  Start(TnForm);
  ByteVector room(sizeof(OpenStatusRecord) + 2);
  auto* const record = reinterpret_cast<OpenStatusRecord*>(room.data());
  EXPECT_EQ(OpenStatusRead(Unit, record), Success);
  EXPECT_EQ(room, Like("00*221 01 00 a8 30"));
  EXPECT_EQ(OpenStatusWrite(Unit, record), Success);
  EXPECT_EQ(Cpu().Calls.Take({"DeviceCheckTableMake"}), Like("DeviceCheckTableMake 1 ??"));

  Cpu().Calls.Fail("DeviceCheckTableMake", UNIT_E_ENTRY_MISSING);
  EXPECT_EQ(OpenStatusWrite(Unit, record), UNIT_E_ENTRY_MISSING);
  record->EntryCount = 129;
  EXPECT_EQ(OpenStatusWrite(Unit, record), UNIT_E_SIZE);
  Cpu().PointTable.resize(129);
  EXPECT_EQ(OpenStatusRead(Unit, record), UNIT_E_SIZE);
}

}  // namespace
}  // namespace ztunit::test

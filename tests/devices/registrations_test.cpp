// What the controller carries out by itself, and what it reports of it.
#include <cstring>

#include "devices/devices_test.h"

namespace ztunit::test {
namespace {

class Registrations : public DevicesTest {
 protected:
  // Either layer's search finds MAIN.VPG as file 3.
  void StartWithProgram(std::string_view route) {
    Reset();
    Start(route);
    filler_ = route.ends_with("VnY") ? "ff ff " : "";
    On("02 03 | 00*6 'MAIN    VPG '").Reply("ff ff 03 00 00*4");
    On("18 11 | 00*8 0a 00 'main.VPG' 00 00").Reply("03 00");
  }

  std::string filler_;
};

const std::string Main = " 03 00 'MAIN    VPG ' ";
constexpr ProgramStepRecord Whole{0, 0, 0, 10};
constexpr ProgramStepRecord LastStep{3, 319, 511, 0x3FFFFFFF};

TEST_F(Registrations, NameTheirProgramAlikeInBothLayers) {
  for (const char* route : {"EtherPlcTnToVn", "EtherPlcTnToVnY"}) {
    SCOPED_TRACE(route);
    StartWithProgram(route);
    const ByteVector record = SomeBytes(92);
    Expect("08 0e | 03 00" + Main);
    EXPECT_EQ(ProgramMonitorRegist(Unit, 3, "main"), Success);
    Expect("08 05 | 01 00" + Main + "03 00 3f 01 ff 01 ff ff ff 3f | 00*6 0b 00 00 00");
    EXPECT_EQ(ScanTimeRegist(Unit, 1, "main", &LastStep, &Whole), Success);
    Expect("09 05 | 01 00" + Main + "02 00 '0123456789abcdef'");
    EXPECT_EQ(SkipRunRegist(Unit, 1, "main", 2, "0123456789abcdef"), Success);
    Expect("0b 03 | 10 00 00 00 35 00" + Main + ToHex(record));
    Expect("09 03 | 01 00");
    EXPECT_EQ(PartsRegist(Unit, 1, "main", record.data()), Success);
    Expect("08 0a | 01 00 07 0a" + Main + "00*6 0a 00*3 | a8 00 01 00*7 05 00 ff ff | 90 00 02 00*7 04 00");
    EXPECT_EQ(RandomReadConditionRegist(Unit, 1, 7, 10, "main", &Whole, Name("D1"), 5, -1, Name("M2"), 4), Success);
    Expect("08 0a | 01 00 02 00 00*24 | a8 00 01 00*7 00*16");
    EXPECT_EQ(RandomReadConditionRegist(Unit, 1, 2, 0, nullptr, nullptr, Name("D1"), 0, 0, nullptr, 0), Success);

    Words words(3);
    Expect("0c 01 | 00 00" + Main + "3e 01 02 00").Reply(filler_ + "ee*4 01 00 02 00");
    EXPECT_EQ(SfcActiveBlockRead(Unit, 0, "main", 318, 2, words.data()), Success);
    EXPECT_EQ(words, (Words{1, 2, 0}));
    int32_t count = -1;
    Expect("0c 02 | 00 00" + Main + "07 00").Reply(filler_ + "ee ee 04 00 | 0a 00 0b 00 0c 00 0d 00");
    EXPECT_EQ(SfcActiveStepRead(Unit, 0, "main", 7, 1, &count, words.data()), Success);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(words, (Words{11, 12, 13}));
    On("0c 02 ...").Reply(filler_ + "ee ee 01 00 0a 00");
    EXPECT_EQ(SfcActiveStepRead(Unit, 0, "main", 7, 1, &count, words.data()), UNIT_E_SFC_STEP);
    On("0c 02 ...").Reply(filler_ + "ee ee 01 02 00*1026");
    EXPECT_EQ(SfcActiveStepRead(Unit, 0, "main", 7, 1, &count, words.data()), UNIT_E_REPLY_INVALID);
  }
}

TEST_F(Registrations, EvenModesGoOutAloneAndReadNoOtherArgument) {
  Start("EtherPlcTnToVnY");
  On("...");
  for (const uint32_t mode : {2, 4, 5}) {
    const Result expected = mode == 2 ? Success : UNIT_E_MODE;
    EXPECT_EQ(ScanTimeRegist(Unit, mode, nullptr, nullptr, nullptr), expected);
    EXPECT_EQ(ProgramListRegist(Unit, mode), expected);
    EXPECT_EQ(IntProgramListRegist(Unit, mode), expected);
    EXPECT_EQ(RandomReadConditionRegist(Unit, mode, 9, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, 0), expected);
    EXPECT_EQ(ProgramMonitorRegist(Unit, mode, nullptr), expected);
    EXPECT_EQ(SimulationRegist(Unit, mode, 9, 9, 9, nullptr), expected);
    EXPECT_EQ(PartsRegist(Unit, mode, nullptr, nullptr), expected);
    EXPECT_EQ(SkipRunRegist(Unit, mode, nullptr, 0, nullptr), expected);
    EXPECT_EQ(ProgramTraceRegist(Unit, mode, 9, nullptr), expected);
    EXPECT_EQ(PartsRun(Unit, mode), UNIT_E_MODE);
  }
  EXPECT_EQ(Sent(), Like("08 05 | 02 00", "08 06 | 02 00", "08 07 | 02 00", "08 0a | 02 00", "08 0e | 02 00",
                         "09 02 | 02 00", "09 03 | 02 00", "09 05 | 02 00", "09 01 | 02 00"));
}

TEST_F(Registrations, BadArgumentsRegisterNothing) {
  StartWithProgram("EtherPlcTnToVnY");
  const std::pair<ProgramStepRecord, Result> positions[] = {
      {{2, 0, 0, 0}, UNIT_E_SFC_KIND}, {{0, 1, 1, 0}, UNIT_E_SFC_BLOCK},  {{1, 320, 0, 0}, UNIT_E_SFC_BLOCK},
      {{1, 5, 1, 0}, UNIT_E_SFC_STEP}, {{3, 5, 512, 0}, UNIT_E_SFC_STEP}, {{0, 0, 0, 0x40000000}, UNIT_E_SFC_VALUE},
  };
  for (const auto& [position, answer] : positions) {
    EXPECT_EQ(ScanTimeRegist(Unit, 1, "main", &Whole, &position), answer);
    EXPECT_EQ(SentCodes(), "02 03");
  }
  const auto condition = [&](uint32_t bits, const char* word, const char* bit, uint32_t valueKind) {
    return RandomReadConditionRegist(Unit, 1, bits, 6, "main", &Whole, Name(word), 0, 0, Name(bit), valueKind);
  };
  EXPECT_EQ(condition(8, "D0", "M0", 2), UNIT_E_CONDITION_COUNT);
  EXPECT_EQ(condition(1, "D0", "M0", 2), UNIT_E_CONDITION_KIND);
  EXPECT_EQ(condition(2, "M0", "M0", 2), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(condition(4, "D0", "D0", 2), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(condition(4, "D0", "M0", 3), UNIT_E_CONDITION_VALUE);
  EXPECT_EQ(SkipRunRegist(Unit, 1, "ninechars", 9, ""), UNIT_E_FILE_NAME);
  EXPECT_EQ(SkipRunRegist(Unit, 1, "main", 9, ""), UNIT_E_SIZE);
  EXPECT_EQ(SimulationRegist(Unit, 1, 4, 0, 0, ""), UNIT_E_SIMULATION_MODE);
  EXPECT_EQ(SimulationRegist(Unit, 1, 3, 3, 0, ""), UNIT_E_SIMULATION_SELECT);
  EXPECT_EQ(SfcActiveBlockRead(Unit, 0, "main", 300, 21, nullptr), UNIT_E_SIZE);
  EXPECT_EQ(SfcActiveBlockRead(Unit, 0, "main", 320, 1, nullptr), UNIT_E_SFC_BLOCK);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(Registrations, ASimulationNamesAFileOnlyWithItsLastSelector) {
  Start("EtherPlcTnToVnY");
  Expect("09 02 | 01 00 03 01");
  EXPECT_EQ(SimulationRegist(Unit, 1, 3, 1, 9, nullptr), Success);
  Expect("02 03 | 00*4 02 00 'SIM     VDS '").Reply("ff ff 06 00 00*4");
  Expect("09 02 | 03 00 00 02 06 00 02 00 'SIM     VDS '");
  EXPECT_EQ(SimulationRegist(Unit, 3, 0, 2, 2, "sim"), Success);
}

TEST_F(Registrations, ResultsComeFromTheirTables) {
  TableSet(8, "07 00 00*42 | 01 00 02 00 01 00 03 00*3 04 00*3 05 00*3");
  TableSet(17, "ff 00 00*6 09 00 00 00 'PROGRAM1VPG ' 02 00 01 00");
  Words list = SomeWords(41);
  list[12] = 2;
  Plc().Tables[9] = list;
  StartLimited(64, "EtherPlcTnToVn");

  uint32_t size = 0;
  EXPECT_EQ(ScanTimeDataRead(Unit, &size, nullptr), Success);
  ByteVector scan(size);
  EXPECT_EQ(ScanTimeDataRead(Unit, &size, scan.data()), Success);
  EXPECT_EQ(scan, Like("01 00 02 00 01 00 03 00*3 04 00*3 05 00*3"));
  std::array<uint32_t, 6> v{};
  EXPECT_EQ(ScanTimeDataDetailRead(Unit, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), Success);
  EXPECT_EQ(v, (std::array<uint32_t, 6>{7, 1, 0x10002, 3, 4, 5}));
  At(1).EndCode(0x4031);
  EXPECT_EQ(ScanTimeDataDetailRead(Unit, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), MainEnd(0x4031));
  EXPECT_EQ(v, (std::array<uint32_t, 6>{}));

  PartsRunStatus parts;
  EXPECT_EQ(PartsRunStatusRead(Unit, &parts), Success);
  EXPECT_EQ(ToHex(RecordBytes(parts)), Like("04 00*3 ff 00*3 09 00*3 'PROGRAM1.VPG' 02 00 01 00 00*4"));

  EXPECT_EQ(ProgramListDataRead(Unit, &size, nullptr), Success);
  Words read(size / 2);
  EXPECT_EQ(ProgramListDataRead(Unit, &size, read.data()), Success);
  EXPECT_EQ(read, list);
  At(3).EndCode(0x4031);
  EXPECT_EQ(ProgramListDataRead(Unit, &size, read.data()), MainEnd(0x4031));
  EXPECT_EQ(size, 64u);
}

TEST_F(Registrations, AProgramListThatRunsPastItsTableIsRefused) {
  // A head of 13 words, the last of them the count, and 14 words for each program.
  const struct {
    size_t TableWords;
    uint16_t Count;
    Result Read;
  } cases[] = {{13, 0, Success}, {55, 3, Success}, {54, 3, UNIT_E_REPLY_INVALID}};
  for (const char* route : {"EtherPlcTnToVn", "EtherPlcTnToVnY"}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(::testing::Message() << route << " " << row.TableWords);
      Reset();
      Words list = SomeWords(row.TableWords);
      list[12] = row.Count;
      Plc().Tables[9] = list;
      Start(route);
      uint32_t size = 0;
      EXPECT_EQ(ProgramListDataRead(Unit, &size, nullptr), row.Read);
      Words read(13 + 14 * row.Count);
      EXPECT_EQ(ProgramListDataRead(Unit, &size, read.data()), row.Read);
      if (row.Read == Success) {
        EXPECT_EQ(read, list);
      }
    }
  }
}

// Both names fill their fields, so neither has a terminator.
DeviceOperationEntry FullEntry() {
  DeviceOperationEntry entry{{}, 0x0201, 0x06050403, 0x0A090807, 0x0C0B, {}, 0x31, 0x32, {1, 2, 3, 4, 5, 6, 7, 8}};
  std::memcpy(entry.ProgramName, "PROGRAM1.VPG", 12);
  std::memcpy(entry.DeviceName, "D0000000000000000000000000000007", 32);
  return entry;
}
const std::string StoredEntry =
    "'PROGRAM1VPG' 00 | 01 02 03 04 05 06 07 08 09 0a 0b 0c | a8 00 07 00*7 | 31 32 01 02 03 04 05 06 07 08 ";

TEST_F(Registrations, DeviceOperationsGoInEightsAndNameTheRefusedEntry) {
  Start();
  std::vector<DeviceOperationEntry> entries(20, FullEntry());
  uint32_t failed = 0;
  Expect("08 15 | 00 01 | " + StoredEntry + "00*18").Reply("00*4");
  EXPECT_EQ(DeviceOperationRegist(Unit, 0, 1, entries.data(), &failed), Success);
  EXPECT_EQ(failed, UINT32_MAX);
  Expect("08 15 | 01 08 ...").Reply("00*4");
  Expect("08 15 | 01 08 ...").Reply("03 00 31 40");
  EXPECT_EQ(DeviceOperationRegist(Unit, 1, 20, entries.data(), &failed), MainEnd(0x4031));
  EXPECT_EQ(failed, 10u);
  Expect("08 15 | 01 02 ...").Reply("03 00 31 40");
  EXPECT_EQ(DeviceOperationRegist(Unit, 1, 2, entries.data(), &failed), UNIT_E_REPLY_INVALID);
  Expect("08 16 |");
  EXPECT_EQ(DeviceOperationRegist(Unit, 0, 0, nullptr, &failed), Success);

  std::strcpy(entries[9].ProgramName, "NINECHARS");
  EXPECT_EQ(DeviceOperationRegist(Unit, 1, 20, entries.data(), &failed), UNIT_E_FILE_NAME);
  EXPECT_EQ(failed, 9u);
  EXPECT_EQ(DeviceOperationRegist(Unit, 0, 0, entries.data(), &failed), UNIT_E_SIZE);
  EXPECT_EQ(DeviceOperationRegist(Unit, 1, 33, entries.data(), &failed), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "08 15, 08 15, 08 15, 08 15, 08 16");
}

TEST_F(Registrations, DeviceOperationsAreReadBackAsFarAsThereIsRoom) {
  TableSet(58, "01 00 02 00 03 00" + (" " + StoredEntry) + "00*20 | 'A' ' '*10 00 00*12 90 00 05 00*37 | " +
                   StoredEntry + "00*20");
  StartLimited(64);
  int32_t count = 0;
  uint32_t status = 0;
  EXPECT_EQ(DeviceOperationStatusRead(Unit, &count, &status, nullptr), Success);
  EXPECT_EQ(std::pair(count, status), std::pair(3, 0x20001u));

  std::vector<DeviceOperationEntry> entries(2);
  count = 2;
  EXPECT_EQ(DeviceOperationStatusRead(Unit, &count, &status, entries.data()), Success);
  EXPECT_EQ(ToHex(RecordBytes(entries[0])),
            Like("'PROGRAM1.VPG' 01 02 03 04 05 06 07 08 09 0a 0b 0c 'D7' 00*30 31 32 01 02 03 04 05 06 07 08"));
  EXPECT_EQ(ToHex(RecordBytes(entries[1])), Like("'A.' 00*22 'M5' 00*40"));
}

TEST_F(Registrations, DeviceOperationsThatRunPastTheirTableAreRefused) {
  // The table has room for two entries behind its head of three words.
  const std::pair<std::string, Result> cases[] = {
      {"02 00", Success}, {"03 00", UNIT_E_REPLY_INVALID}, {"ff ff", UNIT_E_REPLY_INVALID}};
  for (const auto& [count, result] : cases) {
    SCOPED_TRACE(count);
    Reset();
    TableSet(58, "01 00 02 00 " + count + " " + StoredEntry + "00*20 | " + StoredEntry + "00*20");
    Start();
    int32_t registered = 0;
    uint32_t status = 0;
    EXPECT_EQ(DeviceOperationStatusRead(Unit, &registered, &status, nullptr), result);
    std::vector<DeviceOperationEntry> entries(3);
    registered = 3;
    EXPECT_EQ(DeviceOperationStatusRead(Unit, &registered, &status, entries.data()), result);
    EXPECT_EQ(SentCodes(), result == Success ? "04 01, 04 01, 04 01" : "04 01, 04 01");
  }
}

TEST_F(Registrations, TheRealTimeMonitorSendsItsDevicesBetweenTwoConditions) {
  Start();
  const Names names({"M1", "LZ2", "D3"});
  RealTimeMonRecord record{.DeviceCount = 3, .Entries = "aaaaaaaabbbbbbbbcccccccc", .Value = 0x01020304};
  record.End = {7, 6, "main", Whole, "D4", 0x11, 0x12, "M5", 2, 0x13, 1};
  const std::string devices = "01 01 01 00 'aaaaaaaabbbbbbbbcccccccc' 90 00 01 00*7 62 00 02 00*7 a8 00 03 00*7 ";
  const std::string condition =
      "07 06 'main.VPG' 00*6 00*6 0a 00*3 a8 00 04 00*7 11 00 12 00 90 00 05 00*7 02 00 13 00 01 00*57 ";

  RealTimeMonRegistResult result{};
  Expect("08 1f | 34 12 56 01 00 00 | 00*112 | " + devices + "00 00 04 03 02 01 | " + condition)
      .Reply("01 02 03 04 05 06 07 08");
  EXPECT_EQ(RealTimeMonRegist(Unit, 0x1234, 0x56, 0x101, 0x100, &record, names, &result), Success);
  EXPECT_EQ(ToHex(RecordBytes(result)), Like("02 01 04 03 06 05 07 08"));

  record.Start = record.End;
  record.Selector = 1;
  Expect("08 1f | 00 00 00 00 01 00 | " + condition + devices + "01 00*5 | 00*112");
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 0, 1, &record, names, nullptr), Success);
  Forget();

  record.Start.StepKind = 10;
  record.End.Flag = 2;
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 2, 1, &record, names, nullptr), UNIT_E_CONDITION_KIND);
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 1, 0, &record, names, nullptr), UNIT_E_CONDITION_COUNT);
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 2, 0, &record, names, nullptr), UNIT_E_PROGRAM_RUN_ARG);
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 0, 0, nullptr, names, nullptr), UNIT_E_OUT_OF_MEMORY);
  const ByteVector many(8 * 230);
  record.Entries = many.data();
  record.DeviceCount = 230;
  EXPECT_EQ(RealTimeMonRegist(Unit, 0, 0, 0, 0, &record, Names("D", 230), nullptr), UNIT_E_SIZE);
  EXPECT_EQ(Sent(), Lines{});
}

// The arguments are checked in a fixed order, and what passes them meets the closed unit; nothing is sent.
TEST_F(Registrations, TheRealTimeMonitorAnswersAClosedUnitAlike) {
  const Names names({"D0", "M0"});
  const RealTimeMonTrigger trigger{7, 2, "main", Whole, "D4", 1, 2, "M5", 2, 3, 1};
  const RealTimeMonRecord record{trigger, 0, 2, 0, "aaaaaaaabbbbbbbb", 0, 5, trigger};
  RealTimeMonRecord noEntries = record;
  noEntries.Entries = nullptr;
  struct Case {
    uint32_t End, Start;
    const RealTimeMonRecord* Record;
    Result Answer;
  };
  const Case cases[] = {
      {1, 1, &record, UNIT_E_NOT_OPEN},         {0x100, 0x201, &record, UNIT_E_NOT_OPEN},  // the low bytes count
      {1, 2, &record, UNIT_E_PROGRAM_RUN_ARG},  {2, 0, nullptr, UNIT_E_OUT_OF_MEMORY},
      {2, 1, &noEntries, UNIT_E_OUT_OF_MEMORY}, {2, 1, &record, UNIT_E_PROGRAM_RUN_ARG},
  };
  for (const bool wasOpen : {false, true}) {
    Reset();
    if (wasOpen) {
      Start();
      EXPECT_EQ(Close(Unit), Success);
    } else {
      Create("EtherPlcTn");
    }
    Forget();
    for (const Case& c : cases) {
      RealTimeMonRegistResult result{};
      EXPECT_EQ(RealTimeMonRegist(Unit, 1, 1, c.End, c.Start, c.Record, names, &result), c.Answer)
          << wasOpen << ' ' << c.End << ' ' << c.Start;
    }
    EXPECT_EQ(Port().Calls.Take({"DataSend"}), Lines());
  }
}

TEST_F(Registrations, RealTimeDataNeverOutgrowsTheHostsBuffer) {
  Start("SerialPlcTn");
  ByteVector buffer(1920, 0xEE);
  uint32_t length = 9;
  EXPECT_EQ(RealTimeMonRun(Unit, 0x10000, &length, buffer.data()), UNIT_E_PROGRAM_RUN_ARG);
  Expect("08 1e | 05 00").Reply("'data'");
  EXPECT_EQ(RealTimeMonRun(Unit, 5, &length, buffer.data()), Success);
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(buffer, Like("'data' 00*1916"));
  Expect("08 1e ...").Reply("01*1922");
  EXPECT_EQ(RealTimeMonRun(Unit, 5, &length, buffer.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(buffer, ByteVector(1920));

  uint16_t size = 0;
  Expect("08 1d |").Reply("00 04");
  EXPECT_EQ(RealTimeMonGetBufferSize(Unit, &size), Success);
  EXPECT_EQ(size, 1024);
  EXPECT_EQ(RealTimeMonGetBufferSize(Unit, nullptr), UNIT_E_OUT_OF_MEMORY);
}

}  // namespace
}  // namespace ztunit::test

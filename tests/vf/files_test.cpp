// The files and programs of a VF controller, which end in a flag word and a CRC.
#include "programs/programs_test.h"

namespace ztunit::test {
namespace {

class VFFiles : public ProgramsTest {
 protected:
  VFFiles() { StartWithProgram("EtherPlcTnToVF"); }

  Result ProgramGet(ByteVector& program) {
    uint32_t size = 0;
    ZT_TRY(ProgramRead(Unit, 0, "MAIN", &size, nullptr, 0, -1));
    program.resize(size);
    return ProgramRead(Unit, 0, "MAIN", &size, program.data(), 0, -1);
  }
};

TEST_F(VFFiles, AFileGoesThereAndBackWithItsTrailer) {
  // The file is created, grows and shrinks.
  const std::pair<std::string, std::string> rows[] = {
      {"'0123456789'", " 00 80 ef d6 14 4f"}, {"'0123456789a'", " 00 00 c0 80 9e 9d 4f"}, {"", "00 80 20 83 b8 ed"}};
  for (const auto& [data, trailer] : rows) {
    EXPECT_EQ(Write(0, "A", FILE_TYPE_VCD, Hex(data)), Success);
    EXPECT_EQ(Drives().Contents(0, "A.VCD"), Hex(data + trailer));
    ByteVector first, second;
    EXPECT_EQ(Read(0, "A", FILE_TYPE_VCD, first), Success);
    EXPECT_EQ(Read2(0, "A", FILE_TYPE_VCD, second), Success);
    EXPECT_EQ(first, Hex(data));
    EXPECT_EQ(second, Hex(data));
  }

  Forget();
  for (const int32_t size : {-1, -2, INT32_MAX})
    EXPECT_EQ(FileWrite(Unit, 0, "A", FILE_TYPE_VCD, size, ""), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(VFFiles, TheTrailerDecidesWhetherAFileIsRead) {
  const std::pair<const char*, Result> rows[] = {{"'ab' 00 80 01 02 03 04", UNIT_E_FILE_CRC},
                                                 {"'ab' 00 00 01 02 03 04", Success},
                                                 {"00 40 00*4", UNIT_E_REPLY_INVALID}};
  ByteVector data;
  for (const auto& [file, expected] : rows) {
    Drives().Put(0, "A.VCD", Hex(file));
    EXPECT_EQ(Read(0, "A", FILE_TYPE_VCD, data), expected) << file;
    EXPECT_EQ(Read2(0, "A", FILE_TYPE_VCD, data), expected) << file;
  }
  // Too short for a trailer.
  for (const size_t size : {0, 5}) {
    Drives().Put(0, "A.VCD", ByteVector(size));
    Forget();
    EXPECT_EQ(Read(0, "A", FILE_TYPE_VCD, data), UNIT_E_REPLY_INVALID) << size;
    EXPECT_EQ(SentCodes(), "18 11, 18 10");
    EXPECT_EQ(Read2(0, "A", FILE_TYPE_VCD, data), UNIT_E_REPLY_INVALID) << size;
  }
  EXPECT_TRUE(Drives().Idle());
}

// The file keeps its size and the rest of its data, and its own trailer follows the change.
TEST_F(VFFiles, AHeaderOverwritesTheStartOfAnExistingFile) {
  EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", FILE_TYPE_VCD, 10, "0123456789"), MainEnd(0x41C5));
  const ByteVector longer = SomeBytes(94), odd = SomeBytes(95);
  ByteVector flipped(33);  // differs from the odd file's head in every byte
  std::transform(odd.begin(), odd.begin() + 33, flipped.begin(), [](uint8_t byte) { return byte ^ 0x5A; });
  const std::tuple<std::string, std::string, Result, std::string> rows[] = {
      {ToHex(longer), "'0123456789'", Success, "'0123456789'" + ToHex(ByteView(longer).subspan(10))},
      {ToHex(odd), ToHex(flipped), Success, ToHex(flipped) + ToHex(ByteView(odd).subspan(33))},
      {"'abcdefghij'", "'0123456789'", Success, "'0123456789'"},
      {"'abcdefghijk'", "'0123'", Success, "'0123efghijk'"},
      {"'abcdefghijk'", "'0123456789ab'", Success, "'0123456789ab'"},  // into the padding byte
      {"'abcdefghijk'", "'0123456789abc'", UNIT_E_SIZE, "'abcdefghijk'"},
  };
  for (const auto& [before, head, expected, after] : rows) {
    SCOPED_TRACE(testing::Message() << Hex(before).size() << " bytes with " << head);
    ASSERT_EQ(Write(0, "A", FILE_TYPE_VCD, Hex(before)), Success);
    Forget();
    EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", FILE_TYPE_VCD, Hex(head).size(), Hex(head).data()), expected);
    EXPECT_EQ(SentOf({"18 29"}).empty(), expected != Success);
    ByteVector data;
    EXPECT_EQ(Read(0, "A", FILE_TYPE_VCD, data), Success);
    EXPECT_EQ(data, Hex(after));
    EXPECT_TRUE(Drives().Idle());
  }
  EXPECT_EQ(Drives().Contents(0, "A.VCD"), Like("'abcdefghijk' 00 00 c0 ?? ?? ?? ??"));

  // A file without a CRC keeps the bytes in its place.
  Drives().Put(0, "A.VCD", Hex("'ab' 00 00 01 02 03 04"));
  EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", FILE_TYPE_VCD, 1, "x"), Success);
  EXPECT_EQ(Drives().Contents(0, "A.VCD"), Hex("'xb' 00 00 01 02 03 04"));
}

// A part lies in the file's data, which may grow into the padding byte, and the trailer follows the change.
TEST_F(VFFiles, APartOverwritesTheDataOfAFileAndItsTrailerFollows) {
  const ByteVector even = SomeBytes(94), odd = SomeBytes(95);
  ByteVector changed(33);
  std::transform(odd.begin() + 7, odd.begin() + 40, changed.begin(), [](uint8_t byte) { return byte ^ 0xA5; });
  const auto with = [](ByteVector data, size_t offset, const ByteVector& part) {
    data.resize(std::max(data.size(), offset + part.size()));
    std::copy(part.begin(), part.end(), data.begin() + offset);
    return data;
  };
  const std::tuple<ByteVector, int32_t, ByteVector, Result> rows[] = {
      {even, 5, Hex("'xy'"), Success},       {odd, 7, changed, Success},
      {odd, 90, SomeBytes(6), Success},      {odd, 90, SomeBytes(7), UNIT_E_SIZE},
      {odd, 96, Hex("'x'"), UNIT_E_ADDRESS}, {even, 93, Hex("'xy'"), UNIT_E_SIZE},
  };
  for (const auto& [before, offset, part, expected] : rows) {
    SCOPED_TRACE(testing::Message() << before.size() << " bytes with " << part.size() << " at " << offset);
    ASSERT_EQ(Write(0, "A", FILE_TYPE_VCD, before), Success);
    Forget();
    EXPECT_EQ(FilePartsWrite(Unit, 0, "A", FILE_TYPE_VCD, offset, part.size(), part.data()), expected);
    EXPECT_EQ(SentOf({"18 29"}).empty(), expected != Success);
    ByteVector data;
    EXPECT_EQ(Read(0, "A", FILE_TYPE_VCD, data), Success);
    EXPECT_EQ(data, expected == Success ? with(before, offset, part) : before);
    EXPECT_TRUE(Drives().Idle());
  }

  // A refused write leaves the file's date as it was.
  ASSERT_EQ(Write(0, "A", FILE_TYPE_VCD, even), Success);
  Drives().Find(0, "A.VCD")->Date = StoredFile::OldDate;
  Expect("18 29 ...").EndCode(0x4100);
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", FILE_TYPE_VCD, 5, 2, "xy"), MainEnd(0x4100));
  EXPECT_EQ(Drives().Find(0, "A.VCD")->Date, StoredFile::OldDate);
  EXPECT_TRUE(Drives().Idle());

  // A file without a CRC keeps the bytes in its place.
  Drives().Put(0, "A.VCD", Hex("'ab' 00 00 01 02 03 04"));
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", FILE_TYPE_VCD, 1, 1, "x"), Success);
  EXPECT_EQ(Drives().Contents(0, "A.VCD"), Hex("'ax' 00 00 01 02 03 04"));
}

// Whatever of the part or of the trailer went out is put back, so that the file still matches its trailer.
TEST_F(VFFiles, AWriteThatStopsPartwayLeavesTheFileAsItWas) {
  const ByteVector before = SomeBytes(95);
  const struct {
    bool Header;
    uint32_t Stop;     // the write that fails: of the part, then of the trailer
    uint32_t Refused;  // writes refused from there on; none for a cancel
  } rows[] = {{false, 1, 0}, {false, 2, 0}, {false, 2, 1}, {false, 2, 2}, {true, 1, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.Header ? "header" : "part") << ", write " << row.Stop << ", " << row.Refused
                                    << " refused");
    ASSERT_EQ(Write(0, "A", FILE_TYPE_VCD, before), Success);
    const ByteVector image = Drives().Contents(0, "A.VCD");
    Drives().Find(0, "A.VCD")->Date = StoredFile::OldDate;
    Forget();
    if (row.Stop == 2) Expect("18 29 ...");
    if (row.Refused == 0) Expect("18 29 ...").Run([&] { RequestCancel(Unit, 1); });
    if (row.Refused > 0) Expect("18 29 ...").Times(row.Refused).EndCode(0x4100);
    const Result result = row.Header ? CommonHeaderWrite(Unit, 0, "A", FILE_TYPE_VCD, 2, "xy")
                                     : FilePartsWrite(Unit, 0, "A", FILE_TYPE_VCD, 40, 2, "xy");
    EXPECT_EQ(result, row.Refused == 0 ? UNIT_E_CANCELLED : MainEnd(0x4100));
    std::string writes = "18 29";
    for (uint32_t i = 1; i < 2 * row.Stop; ++i) writes += ", 18 29";
    EXPECT_THAT(SentCodes(), testing::EndsWith("18 27, " + writes + (row.Header ? ", 18 2a" : ", 18 26, 18 2a")));
    RequestCancel(Unit, 0);
    EXPECT_EQ(Drives().Contents(0, "A.VCD"), image);
    EXPECT_EQ(Drives().Find(0, "A.VCD")->Date, StoredFile::OldDate);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(VFFiles, TheControllerTellsAFilesCrc) {
  Expect("18 34 | 00*6 02 00" + Counted).Reply("78 56 34 12");
  uint32_t crc = 0;
  EXPECT_EQ(FileCRCRead(Unit, 2, "MAIN", FILE_TYPE_VPG, &crc), Success);
  EXPECT_EQ(crc, 0x12345678u);
}

TEST_F(VFFiles, ParametersNeedNoActivation) {
  EXPECT_EQ(ParameterWrite2(Unit, 0, "PARAM", 0, 8, "12345678"), Success);
  EXPECT_EQ(SentOf({"07 01"}), Like());
}

TEST_F(VFFiles, AFormatStaysWithinTheControllersLimit) {
  const std::tuple<uint16_t, int32_t, Result> rows[] = {
      {0x8000, 0, Success}, {0x8100, 1, UNIT_E_SIZE}, {0x0100, 15, Success}, {0x0100, 16, UNIT_E_SIZE}};
  for (const auto& [word, count, expected] : rows) {
    Plc().Tables[DriveTable][2] = word;
    EXPECT_EQ(FileFormat2(Unit, 0, count, 0), expected) << word << ' ' << count;
  }
}

TEST_F(VFFiles, AProgramGoesThereAndBackWhetherOrNotTheControllerRuns) {
  const ByteVector program = ProgramImage(StepsWith(10, 1, New));
  for (const uint16_t state : {0, 2}) {
    SCOPED_TRACE(state);
    ProgramPut(0);
    Plc().Devices.Set("SD203", {state});
    EXPECT_EQ(ProgramWrite2(Unit, 0, "MAIN", program.size(), program.data(), 0, -1, 10, 3), Success);
    EXPECT_EQ(SentOf({"18 2e"}).size(), state == 0 ? 1u : 0u);
    EXPECT_EQ(Main().Data, Like(ToHex(program) + " 00*40 00 80 ?? ?? ?? ??"));

    ByteVector read;
    uint32_t freeSteps = 0;
    EXPECT_EQ(ProgramGet(read), Success);
    EXPECT_EQ(read, program);
    EXPECT_EQ(ProgramRunSizeRead(Unit, 0, "MAIN", &freeSteps), Success);
    EXPECT_EQ(freeSteps, 10u);

    Main().Data[program.size()] ^= 1;
    EXPECT_EQ(ProgramGet(read), UNIT_E_FILE_CRC);
  }
}

TEST_F(VFFiles, ARefusedProgramIsClosed) {
  ByteVector read;
  Main().Data.resize(ProgramImage(Steps).size() - 2);
  EXPECT_EQ(ProgramGet(read), UNIT_E_REPLY_INVALID);
  EXPECT_TRUE(Drives().Idle());
  ProgramPut(40);
  Main().Data[0] = 0x42;
  Main().Data.insert(Main().Data.begin() + 0x40, 2, 0);
  EXPECT_EQ(ProgramGet(read), UNIT_E_REPLY_INVALID);
  EXPECT_TRUE(Drives().Idle());

  // The search behind the open fails.
  ProgramPut(40);
  uint32_t steps = 0;
  for (const Result fault : {UNIT_E_LINE_TIMEOUT, UNIT_E_CANCELLED}) {
    if (fault == UNIT_E_CANCELLED) CancelAt(2);
    if (fault == UNIT_E_LINE_TIMEOUT) At(2).Silence();
    EXPECT_EQ(ProgramRunSizeRead(Unit, 0, "MAIN", &steps), fault);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(VFFiles, AProgramWithoutRoomForItsTrailerIsRefused) {
  // The trailer takes 6 bytes of the room behind the steps.
  const struct {
    size_t Room;
    Result Read;
    uint32_t Steps;
  } cases[] = {{0, UNIT_E_REPLY_INVALID, 0}, {5, UNIT_E_REPLY_INVALID, 0}, {6, Success, 0}, {10, Success, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Room);
    ProgramPut(row.Room);
    uint32_t freeSteps = 99;
    EXPECT_EQ(ProgramRunSizeRead(Unit, 0, "MAIN", &freeSteps), row.Read);
    if (row.Read == Success) {
      EXPECT_EQ(freeSteps, row.Steps);
    }
    EXPECT_TRUE(Drives().Idle());
  }
}

}  // namespace
}  // namespace ztunit::test

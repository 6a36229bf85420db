// The main layer's files, drives and keywords on the wire.
#include "files_test.h"

namespace ztunit::test {
namespace {

using MainFiles = FilesTest;

TEST_F(MainFiles, AWriteArrangesAFullDriveAndRetriesARefusedOpen) {
  Start(MainRoute);
  ASSERT_EQ(KeywordSetting(Unit, 4, 2, "\xC1\x91"), Success);
  At(3).EndCode(0x4029);
  At(6).EndCode(0x41FB);
  EXPECT_EQ(Write(2, "prog.longext", FILE_TYPE_VPG, Hex("'abc'")), Success);

  const std::string drive = "c1 91 00 00 02 00 ";
  const std::string name = "0a 00 'prog.VPG' 00 00";
  const std::string create = "18 20 | " + drive + "03 00 00 00 " + name;
  const std::string open = "18 27 | c1 91 00 00 00 01 02 00 " + name;
  EXPECT_EQ(Sent(), Like("18 11 | " + drive + "00 00 " + name, open, create, "18 01 | " + drive + "00*7", create, open,
                         "18 27 | c1 91 00 00 01 01 02 00 " + name, "18 29 | 01 01 00*4 03 00 'abc'",
                         "18 26 | " + drive + "6f 58 8f 52 " + name, "18 2a | 01 01 01 00"));

  Expect("18 24 | 00*8 00*4 01 00 06 00 'B.XY' 00 00 | " + drive + "08 00 'ABC.VPG' 00").Reply("");
  EXPECT_EQ(FileCopy(Unit, 2, "ABC.VPG", 1, "B.XY", FILE_TYPE_AS_NAMED), Success);
  EXPECT_EQ(FileDelete(Unit, 0, "NINECHARS", 1), UNIT_E_FILE_NAME);
  EXPECT_EQ(FileDelete(Unit, 0, "A", FILE_TYPE_VTL), UNIT_E_FILE_TYPE);
}

TEST_F(MainFiles, FilesThatARunningCpuUsesAreCreatedWithAnotherCommand) {
  const struct {
    const char* Route;
    uint32_t Drive;
    const char* Name;
    uint16_t Status;
    const char* Creation;
  } rows[] = {
      {MainRoute, 0, "A.VCD", 0x10, "04 01, 18 2f"}, {MainRoute, 0, "A.VPG", 2, "04 01, 18 20"},
      {MainRoute, 0, "A.CAB", 0, "04 01, 18 2f"},    {MainRoute, 1, "A.VPG", 0, "18 20"},
      {MainRoute, 0, "A.VPA", 0, "18 20"},           {TnRoute, 0, "A.CAB", 0, "18 20"},
  };
  for (const auto& row : rows) {
    Reset();
    Start(row.Route);
    Plc().Devices.Set("SD203", {row.Status});
    EXPECT_EQ(Write(row.Drive, row.Name, FILE_TYPE_AS_NAMED, {1}), Success);
    EXPECT_EQ(SentCodes(), "18 11, 18 27, " + std::string(row.Creation) + ", 18 27, 18 29, 18 26, 18 2a") << row.Name;
  }
  Expect("18 2f ...").EndCode(0x4002);
  EXPECT_EQ(Write(0, "B", FILE_TYPE_VPG, {1}), UNIT_E_CPU_RUNNING);
}

TEST_F(MainFiles, TransfersGoByTheCountsInTheRepliesWithinReason) {
  Start(MainRoute);
  Drives().Put(1, "A.VPG", SomeBytes(4));
  Expect("18 29 | ?? ?? 00*4 04 00 'abcd'").Reply("03 00");
  Expect("18 29 | ?? ?? 03 00 00 00 01 00 'd'");
  EXPECT_EQ(Write(1, "A", 1, Hex("'abcd'")), Success);

  for (const char* reply : {"00 00", "05 00", "04"}) {
    Expect("18 29 ...").Reply(reply);
    EXPECT_EQ(Write(1, "A", 1, Hex("'abcd'")), UNIT_E_REPLY_INVALID) << reply;
  }
  ByteVector data;
  for (const char* reply : {"03 00 'abc'", "05 00 'abcde'", "04 00 'abc'"}) {
    Expect("18 28 ...").Reply(reply);
    EXPECT_EQ(Read(1, "A", 1, data), UNIT_E_REPLY_INVALID) << reply;
  }
  Expect("18 10 ...").Reply("01 00 00*28 ff ff ff ff");
  EXPECT_EQ(Read2(1, "A", 1, data), UNIT_E_OUT_OF_MEMORY);
  EXPECT_TRUE(Drives().Idle());
}

TEST_F(MainFiles, TheSecondFormOfOpenLastsUntilTheClose) {
  Start(MainRoute);
  Drives().Put(0, "A.VPG", SomeBytes(4));
  ByteVector data;
  At(1).EndCode(0x4426);
  EXPECT_EQ(Read2(0, "A", 1, data), MainEnd(0x4426));
  EXPECT_EQ(SentCodes(), "18 27");

  ASSERT_EQ(SetNewBlockPasswordRetryReadFlag(Unit, 1), Success);
  At(1).EndCode(0x4426);
  EXPECT_EQ(Read2(0, "A", 1, data), Success);
  EXPECT_EQ(Read2(0, "A", 1, data), Success);
  EXPECT_EQ(SentCodes(), "18 27, 18 48, 18 11, 18 10, 18 49, 18 2a, 18 27, 18 11, 18 10, 18 28, 18 2a");
}

TEST_F(MainFiles, OnlyTheSizeQueryOfAHeaderIgnoresAFailedClose) {
  Start(MainRoute);
  Drives().Put(0, "A.VPG", Hex("04 00 'abcd'"));
  On("18 2a ...").EndCode(0x4100);
  uint32_t size = 0;
  EXPECT_EQ(CommonHeaderRead(Unit, 0, "A", 1, &size, nullptr), Success);
  ByteVector header(size);
  EXPECT_EQ(CommonHeaderRead(Unit, 0, "A", 1, &size, header.data()), MainEnd(0x4100));
  EXPECT_EQ(header, Like("04 00 'ab'"));
}

TEST_F(MainFiles, ALeapDayCanBeStampedAsTheDayBefore) {
  Start(MainRoute);
  Clock.Now.Month = 2;
  Clock.Now.Day = 29;
  Expect("18 26 | 00*4 01 00 5d 58 8f 52 ...");
  EXPECT_EQ(Write(1, "A", 1, {1}), Success);
  ASSERT_EQ(LeapYearAdjust(Unit, 1), Success);
  Expect("18 26 | 00*4 01 00 5c 58 00 00 ...");
  EXPECT_EQ(Write(1, "A", 1, {1}), Success);
}

TEST_F(MainFiles, KeywordsAreShiftedLettersAndDigits) {
  Start(MainRoute);
  EXPECT_EQ(KeywordSetting(Unit, 4, 0, "A"), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordSetting(Unit, 4, 0, "\xC1\xC1\xC1\xC1\xC1"), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist2(Unit, 0, 0, "A", 1, "\xFF\xFF\xFF\xFF", 0, nullptr), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist2(Unit, 1, 0, "A", 1, "", 4, "\x90"), UNIT_E_KEYWORD_KIND);
  EXPECT_EQ(KeywordSetting(Unit, 4, 0, "\xFF\xFF\xFF\xFF"), Success);
  On("18 2b ...");
  DriveArrange(Unit, 0);
  EXPECT_EQ(KeywordRegist2(Unit, 1, 0, "A", 1, "", 3, "\x90\xBA"), Success);
  DriveArrange(Unit, 0);
  EXPECT_EQ(KeywordRegist2(Unit, 2, 0, "A", 1, "\x90\xBA", 3, "\xC1"), Success);
  DriveArrange(Unit, 0);
  EXPECT_EQ(Sent(), Like("18 01 | ff*4 ...", "18 2b | 01 00 00 00 00*4 03 00 90 ba 00 00 06 00 'A.VPG' 00",
                         "18 01 | 90 ba 00 00 ...", "18 2b | 02 00 00 00 90 ba 00 00 00*6 06 00 'A.VPG' 00",
                         "18 01 | 00*4 ..."));
}

TEST_F(MainFiles, OnlyTheFileNamedParamReachesTheCpuModule) {
  Parameter.DeviceCheckOption = 7;
  Start(MainRoute);
  On("07 01");
  const ByteVector image = Hex("04 00 ee ee | 04 00 00 10 | 06 00 00 20 'ab'");
  const auto tablesMade = [&] { return Cpu().Calls.Take({"DeviceCheckTableMake"}); };
  EXPECT_EQ(ParameterWrite2(Unit, 1, "param", 1, image.size(), image.data()), UNIT_E_FLAG_NOT_ZERO);
  EXPECT_EQ(ParameterWrite2(Unit, 1, "PARAMS", 0, image.size(), image.data()), Success);
  EXPECT_EQ(Sent().back(), Like("07 01"));
  EXPECT_EQ(ParameterWrite2(Unit, 1, "PARAM", 0, image.size() - 1, image.data()), Success);
  EXPECT_EQ(tablesMade(), Like());

  EXPECT_EQ(ParameterWrite2(Unit, 1, "param.old", 0, image.size(), image.data()), Success);
  ByteVector read(image.size());
  uint32_t size = 0;
  EXPECT_EQ(ParameterRead2(Unit, 1, "Param", 0, &size, nullptr), Success);
  EXPECT_EQ(ParameterRead2(Unit, 1, "Param", 0, &size, read.data()), Success);
  EXPECT_EQ(read, image);
  EXPECT_EQ(tablesMade(), Like("DeviceCheckTableMake 6 7", "DeviceCheckTableMake 6 7"));
}

class MainDrives : public FilesTest {
 protected:
  void SetUp() override {
    Table() = Words(20);
    Plc().Tables[66] = Words(35);
    Start(MainRoute);
  }
  Words& Table() { return Plc().Tables[20]; }
};

TEST_F(MainDrives, OnlyAFlashDriveIsWrittenInsideABracketWhichAFailureLeavesOpen) {
  const ByteVector data = SomeBytes(1922);
  EXPECT_EQ(BinaryWrite(Unit, 1, 0, 2, data.data()), UNIT_E_DRIVE);
  EXPECT_EQ(BinaryWrite(Unit, 2, 3, 2, data.data()), UNIT_E_ADDRESS);
  EXPECT_EQ(BinaryWrite(Unit, 2, 0, 0, data.data()), UNIT_E_SIZE);

  Table()[3] = 0x30;
  On("18 0a ...");
  On("18 08 ...").Reply([](const Command& command) { return Answer{}.U16(Fields(command).Skip(6).U16()); });
  EXPECT_EQ(BinaryWrite(Unit, 4, 16, data.size(), data.data()), Success);
  EXPECT_EQ(Sent(), Like("04 01 ...", "18 0a | 00 00 04 00", "18 08 | 04 00 10 00 00 00 80 07 ...",
                         "18 08 | 04 00 90 07 00 00 02 00 " + ToHex(&data[1920], 2), "18 0a | 01 00 04 00"));
  EXPECT_EQ(BinaryWrite(Unit, 2, 0, 2, data.data()), Success);
  EXPECT_EQ(SentCodes(), "04 01, 18 08");
  Expect("18 08 ...").Reply("00 00");
  EXPECT_EQ(BinaryWrite(Unit, 4, 0, 2, data.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(SentCodes(), "04 01, 18 0a, 18 08");

  On("13 03 ...");
  EXPECT_EQ(DriveErase(Unit, 4), Success);
  EXPECT_EQ(Sent(), Like("18 0a | 00 00 04 00", "13 03 | 00*4 04 00", "18 0a | 01 00 04 00"));

  ByteVector read(2);
  Expect("18 07 | 02 00 06 00 00 00 02 00").Reply("02 00 'ok'");
  EXPECT_EQ(BinaryRead(Unit, 2, 6, 2, read.data()), Success);
  EXPECT_EQ(read, Like("'ok'"));
}

TEST_F(MainDrives, SizesComeFromTheDriveTableOrForALargeCardFromItsOwn) {
  Table()[0] = 1;
  Table()[1] = 0x50;
  Table()[11] = 1000;
  Table()[12] = 1;
  Table()[13] = 512;
  Drives().FreeSize[2] = 777;
  DriveInformation small{};
  EXPECT_EQ(DriveInformationRead(Unit, 1, &small), UNIT_E_DRIVE);
  EXPECT_EQ(DriveInformationRead(Unit, 2, &small), Success);
  EXPECT_EQ(ToHex(&small, 16), Like(Le32(16) + Le32(512000) + Le32(777) + Le32(0)));

  DriveLargeInformation large{};
  EXPECT_EQ(DriveInformationLargeSizeRead(Unit, 2, nullptr), UNIT_E_NULL_ARGUMENT);
  EXPECT_EQ(DriveInformationLargeSizeRead(Unit, 2, &large), Success);
  EXPECT_EQ(ToHex(&large, 16), Like(Le32(512000) + "00*4" + Le32(777) + "00*4"));

  Table()[12] = 0;
  Plc().Tables[66][18] = 0x10;
  Plc().Tables[66][21] = 0x8000;
  Expect("18 0b | ' '*4 02 00").Reply("00 80 ee*8 00 00 04 00");
  EXPECT_EQ(DriveInformationLargeSizeRead(Unit, 2, &large), Success);
  EXPECT_EQ(ToHex(&large, 16), Like("00*4 08 00 00 00 | 00*4 02 00 00 00"));
}

TEST_F(MainDrives, FormattingKeepsToTheControllersLimit) {
  EXPECT_EQ(FileFormat(Unit, 1, 16), UNIT_E_SIZE);
  Expect("18 04 | 01 00 0f 00 00*6");
  EXPECT_EQ(FileFormat(Unit, 1, 15), Success);

  Table()[2] = 0x8A00;
  EXPECT_EQ(FileFormat2(Unit, 1, 10, 0), UNIT_E_SIZE);
  EXPECT_EQ(FileFormat2(Unit, 1, 9, 3), UNIT_E_SIZE);
  Expect("18 04 | 01 00 09 80 20 00 00 02 00 00");
  EXPECT_EQ(FileFormat2(Unit, 1, 9, 2), Success);
  Expect("18 04 | 01 00 00 80 40 00 00 04 00 00").EndCode(0x4080);
  EXPECT_EQ(FileFormat2(Unit, 1, 0, 4), UNIT_E_CPU_FUNCTION);
}

}  // namespace
}  // namespace ztunit::test

// Programs and parameters, whole and by steps.
#include "programs_test.h"

namespace ztunit::test {
namespace {

using ProgramTransfer = ProgramsTest;

TEST_F(ProgramTransfer, AProgramGoesThereAndBackAndKnowsItsRoom) {
  const ByteVector program = ProgramImage(Steps);
  for (const char* route : {CompatRoute, MainRoute, TnRoute, VnHKRoute}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    ASSERT_EQ(ProgramWrite(Unit, 0, "MAIN", program.size(), program.data(), 0, -1, 25), Success);
    EXPECT_EQ(Main().Data.size(), program.size() + 100);
    EXPECT_EQ(Main().Date, Today);

    ByteVector read;
    EXPECT_EQ(ReadSteps({}, -1, read), Success);
    EXPECT_EQ(read, program);

    uint32_t value = 0;
    EXPECT_EQ(ProgramSizeRead(Unit, 0, "MAIN", &value), Success);
    EXPECT_EQ(value, 2400u);
    EXPECT_EQ(ProgramRunSizeRead(Unit, 0, "MAIN", &value), Success);
    EXPECT_EQ(value, route == TnRoute || route == VnHKRoute ? 23u : 25u);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(ProgramTransfer, ARangeMovesInPiecesFromItsStart) {
  for (const char* route : {CompatRoute, MainRoute}) {
    SCOPED_TRACE(route);
    Reset();
    StartWithProgram(route);
    const std::string head = " | 00*4 00 00 01 00" + Padded + "00*6";

    ByteVector data(2000);
    uint32_t size = 0;
    StatusInitialize(Unit, 0);
    EXPECT_EQ(ProgramRead(Unit, 0, "MAIN", &size, data.data(), 10, 500), Success);
    EXPECT_EQ(data, StepsAt(10, 500));
    EXPECT_EQ(Progress(), 100u);
    EXPECT_EQ(SentOf({"02 08"}), Like("02 08" + head + Le32(10) + "f0 00", "02 08" + head + Le32(250) + "f0 00",
                                      "02 08" + head + Le32(490) + "14 00"));

    EXPECT_EQ(ProgramWrite(Unit, 0, "MAIN", data.size(), data.data(), 50, -1, 0), Success);
    EXPECT_EQ(Main().Data, ProgramImage(StepsWith(50, 500, data), 40));
    EXPECT_EQ(Main().Date, Today);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(ProgramTransfer, BadRangesAreRefusedAndLeaveTheFileFree) {
  const struct {
    int32_t Start, Steps, Size;
    Result Read, Write;
  } cases[] = {
      {-1, 1, 4, UNIT_E_PROGRAM_ARG, UNIT_E_PROGRAM_ARG},
      {600, 1, 4, UNIT_E_PROGRAM_ARG, UNIT_E_PROGRAM_ARG},
      {0, 0, 4, UNIT_E_SIZE, UNIT_E_SIZE},
      {0, -2, 4, UNIT_E_SIZE, UNIT_E_SIZE},
      {591, 10, 36, UNIT_E_SIZE, UNIT_E_SIZE},
      {1, 0x40000001, 4, UNIT_E_SIZE, UNIT_E_SIZE},
      {0, -1, 0, Success, UNIT_E_SIZE},
      {1, -1, 3, Success, UNIT_E_SIZE},
  };
  for (const char* route : {CompatRoute, MainRoute}) {
    Reset();
    StartWithProgram(route);
    for (const auto& row : cases) {
      SCOPED_TRACE(::testing::Message() << route << " " << row.Start << " " << row.Steps);
      const ByteVector data(row.Size);
      uint32_t size = 0;
      EXPECT_EQ(ProgramRead(Unit, 0, "MAIN", &size, nullptr, row.Start, row.Steps), row.Read);
      EXPECT_EQ(ProgramWrite(Unit, 0, "MAIN", row.Size, data.data(), row.Start, row.Steps, 0), row.Write);
      EXPECT_TRUE(Drives().Idle());
    }
    EXPECT_EQ(ProgramWrite(Unit, 0, "MAIN", 8, New.data(), 0, -1, 0x40000000), UNIT_E_SIZE);
    EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {1, 7, 0, 0}, 3, 0), UNIT_E_SIZE);
    EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {2, 7, 0, 0}, 2, 0), UNIT_E_SFC_KIND);
    EXPECT_EQ(Main().Data, ProgramImage(Steps, 40));
  }
}

TEST_F(ProgramTransfer, AHeadThatCannotBeTrueIsNotBelieved) {
  const struct {
    const char* Route;
    size_t Offset;
    uint32_t Value;
  } cases[] = {
      {CompatRoute, 74, 611}, {MainRoute, 74, 0x40000001}, {MainRoute, 74, 0}, {MainRoute, 0, 70}, {TnRoute, 74, 611}};
  for (const auto& row : cases) {
    SCOPED_TRACE(::testing::Message() << row.Route << " " << row.Value);
    Reset();
    StartWithProgram(row.Route);
    StoreU32(Main().Data, row.Offset, row.Value);
    ByteVector data;
    EXPECT_EQ(ReadSteps({}, -1, data), UNIT_E_REPLY_INVALID);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(ProgramTransfer, TheLengthsAtTheHeadAddUpPastSixteenBits) {
  // The step count follows a first section of 65,500 bytes, at 65,568.
  ByteVector program(64, 0xFF);
  StoreU16(program, 0, 64);
  ByteVector first = SomeBytes(65500);
  StoreU16(first, 0, 65500);
  Append(program, first);
  Append(program, Hex("04 00 bb bb" + Le32(600)));
  Append(program, Steps);
  for (const char* route : {CompatRoute, MainRoute, TnRoute}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    Drives().Put(0, "MAIN.VPG", program);
    uint32_t size = 0;
    EXPECT_EQ(ProgramSizeRead(Unit, 0, "MAIN", &size), Success);
    EXPECT_EQ(size, 2400u);
    ByteVector read(40);
    EXPECT_EQ(ProgramRead(Unit, 0, "MAIN", &size, read.data(), 590, 10), Success);
    EXPECT_EQ(read, StepsAt(590, 10));
    EXPECT_EQ(ProgramRead(Unit, 0, "MAIN", &size, nullptr, 0, -1), Success);
    read.resize(size);
    EXPECT_EQ(ProgramRead(Unit, 0, "MAIN", &size, read.data(), 0, -1), Success);
    EXPECT_EQ(read, program);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(ProgramTransfer, SomeCpusGetTheReserveAsZeros) {
  for (const uint32_t option : {33, 34, 70}) {
    Reset();
    Parameter.DeviceCheckOption = option;
    Start(MainRoute);
    EXPECT_EQ(ProgramWrite(Unit, 0, "MAIN", 8, New.data(), 0, -1, 1), Success);
    EXPECT_EQ(Main().Data, Like(ToHex(New) + (option == 33 ? " ff*4" : " 00*4")));
  }
}

TEST_F(ProgramTransfer, ALongFooterSurvivesTheReserveBeforeIt) {
  for (const char* route : {TnRoute, VnHKRoute}) {
    SCOPED_TRACE(route);
    ByteVector program = ProgramImage(Steps, 0, Hex("04 07 00 40"));
    Append(program, SomeBytes(299));
    Append(program, Hex(Le16(route == TnRoute ? 301 : 299)));
    Reset();
    Start(route);
    ASSERT_EQ(ProgramWrite(Unit, 0, "MAIN", program.size(), program.data(), 0, -1, 25), Success);

    ByteVector read;
    EXPECT_EQ(ReadSteps({}, -1, read), Success);
    EXPECT_EQ(read, program);

    StoreU16(Main().Data, Main().Data.size() - 8, 0xFFFF);
    EXPECT_EQ(ReadSteps({}, -1, read), UNIT_E_REPLY_INVALID);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(ProgramTransfer, TheMainLayerSendsAnSfcPositionWithoutItsUnusedNumbers) {
  StartWithProgram(MainRoute);
  ByteVector data;
  EXPECT_EQ(ReadSteps({3, 7, 0x0109, 45}, -1, data), Success);
  EXPECT_EQ(data, StepsAt(145, 5));
  EXPECT_EQ(SentOf({"02 08"}), Like("02 08 | ..." + Padded + "03 00 07 00 09 01 2d 00 00 00 05 00"));

  EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {1, 7, 0x0109, 3}, 2, 0), Success);
  EXPECT_EQ(SentOf({"02 0c", "12 09"}), Like("02 0c | 00*6 01 00" + Padded + "01 00 07 00 00 00 07 00 00 00",
                                             "12 09 | ..." + Padded + "01 00 07 00 00 00 03 00 00 00 02 00 ..."));
  EXPECT_EQ(Main().Data, ProgramImage(StepsWith(103, 2, New), 40));
}

TEST_F(ProgramTransfer, TheCompatibleLayerCountsAnSfcPartFromTheProgramsStart) {
  StartWithProgram(CompatRoute);
  ByteVector data;
  EXPECT_EQ(ReadSteps({1, 7, 0, 45}, -1, data), Success);
  EXPECT_EQ(data, StepsAt(145, 5));
  EXPECT_EQ(ReadSteps({1, 7, 1, 0}, 1, data), UNIT_E_SFC_STEP);
  EXPECT_EQ(ReadSteps({0, 7, 0, 0}, 1, data), UNIT_E_SFC_BLOCK);

  EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {1, 7, 0, 49}, -1, 0), UNIT_E_SIZE);
  EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 3, New.data(), {1, 7, 0, 48}, -1, 0), UNIT_E_SIZE);
  EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {1, 7, 0, 48}, -1, 0), Success);
  EXPECT_EQ(Main().Data, ProgramImage(StepsWith(148, 2, New), 40));
}

TEST_F(ProgramTransfer, TheCompatibleSfcFormsWriteAPlainProgramToo) {
  StartWithProgram(CompatRoute);
  EXPECT_EQ(SfcProgramWrite(Unit, 0, "MAIN", 8, New.data(), {0, 0, 0, 48}, 2, 0), Success);
  EXPECT_EQ(Main().Data, ProgramImage(StepsWith(48, 2, New), 40));

  const ByteVector image = ProgramImage(New);
  EXPECT_EQ(SfcProgramWriteEx(Unit, 2, "NEW", image.size(), image.data(), 1, 2, 5, 9), UNIT_E_PROGRAM_ARG);
  EXPECT_EQ(SfcProgramWriteEx(Unit, 2, "NEW", image.size(), image.data(), 0, 2, 5, 9), UNIT_E_SIZE);
  EXPECT_EQ(SfcProgramWriteEx(Unit, 2, "NEW", image.size(), image.data(), 0, -1, 5, 9), Success);
  EXPECT_EQ(Drives().Contents(2, "NEW.VPG"), ProgramImage(New, 20));
}

TEST_F(ProgramTransfer, AnSfcPartOfAnotherLengthIsReplacedOnlyInAStoppedController) {
  StartWithProgram(CompatRoute);
  const auto replace = [&](uint16_t state, uint16_t block, int32_t size) {
    ProgramPut(0);
    Plc().Programs.Blocks[8] = {550, 50};
    Plc().Programs.Blocks[9] = {551, 50};
    Plc().Devices.Set("SD203", {state});
    // The head of the program is read without its lock.
    Expect("02 0c ...").Run([&] { Drives().Locks.insert({0, "MAIN.VPG"}); });
    return SfcProgramWrite(Unit, 0, "MAIN", size, New.data(), {1, block, 0, 0}, -1, 1);
  };
  EXPECT_EQ(replace(0x10, 7, 8), UNIT_E_CPU_RUNNING);
  EXPECT_EQ(replace(1, 7, 8), UNIT_E_SFC_WRITE_STATE);
  EXPECT_EQ(replace(2, 7, 7), UNIT_E_SIZE);
  EXPECT_EQ(replace(2, 9, 8), UNIT_E_REPLY_INVALID);

  // No such controller has a program of 8 MB.
  Expect("02 03 ...").Run([&] { Main().Data = ProgramImage(ByteVector(8 << 20)); });
  EXPECT_EQ(replace(2, 7, 8), UNIT_E_REPLY_INVALID);

  for (const auto& [block, first] : {std::pair{7, 100}, {8, 550}}) {
    EXPECT_EQ(replace(2, block, 8), Success);
    EXPECT_EQ(Main().Data, Like(ToHex(ProgramImage(StepsWith(first, 50, New))) + " ?? ?? ?? ??"));
  }
}

TEST_F(ProgramTransfer, ReadsCarryTheUserNameAndWritesThePassword) {
  StartWithProgram(TnRoute);
  const char* text = "\xA1\xA2\xA3\xA4";
  ASSERT_EQ(KeywordSetting32(Unit, 4, text, text), Success);
  ByteVector data;
  EXPECT_EQ(ReadSteps({0, 0, 0, 5}, 1, data), Success);
  EXPECT_EQ(ProgramWrite(Unit, 0, "MAIN", 8, New.data(), 5, 2, 0), Success);
  EXPECT_EQ(Change(), Success);

  std::map<uint16_t, std::string> texts;
  for (const Command& command : Commands()) {
    if (command.Code >> 8 == 0x18) continue;
    if (command.Extension.contains(3)) texts[command.Code] += "user";
    if (command.Extension.contains(4)) texts[command.Code] += "password";
  }
  EXPECT_EQ(texts, (decltype(texts){{0x0208, "user"}, {0x1209, "password"}, {0x1701, "password"}}));
}

TEST_F(ProgramTransfer, TheProgramListFollowsTheControllersNumbers) {
  Start(MainRoute);
  On("02 10 | 02 00 01 00 57 00").Reply("01 00 09 00 'MAIN    VPG' 11*11");
  On("02 10 | 02 00 09 00 57 00").Reply("02 00 ff ff 'LONGNAMEVPG' 22*11 'THIRD   VPG' 33*11");
  uint32_t count = 0;
  EXPECT_EQ(ProgramInformationRead(Unit, 2, &count, nullptr), Success);
  EXPECT_EQ(count, 3u);

  ProgramInformationEntry entries[2];
  count = 2;
  EXPECT_EQ(ProgramInformationRead(Unit, 2, &count, entries), Success);
  EXPECT_EQ(ToHex(entries, sizeof entries), Like("'MAIN.VPG' 00*5 11*11 'LONGNAME.VPG' 00 22*11"));

  for (const char* reply : {"00 00 01 00", "02 00 ff ff 00*22"}) {
    At(1).Reply(reply);
    EXPECT_EQ(ProgramInformationRead(Unit, 2, &count, entries), UNIT_E_REPLY_INVALID) << reply;
  }
}

TEST_F(ProgramTransfer, TheDeviceSettingsOfAParameterFileReachTheCpuModule) {
  const struct {
    const char* Image;
    const char* Call;
  } cases[] = {
      {"02 00 | 04 00 00 10 | 06 00 00 20 aa bb | ff ff", "DeviceCheckTableMake 6 ..."},
      {"02 00 | 04 00 00 10 | ff ff 00 20", "DeviceCheckTableMake 65535 ..."},
      {"02 00 | 00 00 00 10 | 04 00 00 20", "DeviceCheckTableMake 65535 ..."},
      {"02 00 | 08 00 00 20 aa bb", "DeviceCheckTableMake 65535 ..."},
      {"00 70", "DeviceCheckTableMake 65535 ..."},
  };
  StartWithProgram(CompatRoute);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Image);
    ByteVector image = Hex(row.Image);
    uint32_t size = image.size();
    Expect("07 01");
    EXPECT_EQ(ParameterWrite(Unit, 0, 0, size, image.data()), Success);
    EXPECT_EQ(ParameterRead(Unit, 0, 0, &size, image.data()), Success);
    EXPECT_EQ(Cpu().Calls.Take({"DeviceCheckTableMake"}), Like(row.Call, row.Call));
  }
}

TEST_F(ProgramTransfer, AParameterBlockIsReadWhereTheControllerSaysItIs) {
  for (const char* route : {CompatRoute, MainRoute}) {
    Reset();
    Start(route);
    Drives().Put(1, "PARAM.VPA", Steps);
    Expect("02 0a | 00*4 01 00 01 00 'PARAM   VPA ' 00 20")
        .Reply((route == CompatRoute ? "00 00" : "") + Le32(40) + Le16(2000));
    ByteVector block(2000);
    uint32_t size = 0;
    EXPECT_EQ(ParameterBlockRead(Unit, 1, 0x2000, &size, block.data()), Success);
    EXPECT_EQ(size, 2000u);
    EXPECT_EQ(block, StepsAt(10, 500));
    EXPECT_TRUE(Drives().Idle());
  }
}

}  // namespace
}  // namespace ztunit::test

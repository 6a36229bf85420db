// Changes to a running program.
#include "programs_test.h"

namespace ztunit::test {
namespace {

const std::string Begin = " | 00*4 01 00 00 00 01 00" + Padded, Withdraw = " | 00*4 00 00 00 00 01 00" + Padded;
const std::string FirstEntry = "00*6 14 00 00 00 11 00 00 00 01 00 02 00 ";
const std::string SecondEntry = "00*6 0a 00 00 00 22 00 00 00 02 00 01 00 ";
const std::string OldArea = ToHex(Old) + " " + ToHex(New) + " ", NewArea = ToHex(New) + " " + ToHex(Old) + " ";

using RunWrites = ProgramsTest;

TEST_F(RunWrites, AChangeIsStagedBetweenItsTwoCommands) {
  const ByteVector old = StepsAt(10, 500);
  for (const char* route : {CompatRoute, MainRoute}) {
    SCOPED_TRACE(route);
    Reset();
    StartWithProgram(route);
    StatusInitialize(Unit, 0);
    EXPECT_EQ(ProgramRunWrite(Unit, 0, "main", old.data(), 10, 500, New.data(), 2, 0x55, 0), Success);
    EXPECT_EQ(Main().Data, Like(ToHex(ProgramImage(StepsWith(10, 500, New))) + " ..."));
    EXPECT_EQ(Main().Date, Today);
    EXPECT_EQ(Progress(), 100u);
    EXPECT_TRUE(Drives().Idle());

    Lines expected{"17 01" + Begin, "0b 03 | 19 00 0d 00 ...", "0b 03 | 19 00 cd 03 28 00 ...",
                   "0b 03 | 19 00 f5 03 04 00 " + ToHex(New), "17 02 | 00*10 0a 00 00 00 55 00 00 00 f4 01 02 00"};
    if (route == CompatRoute) expected.insert(expected.begin() + 2, "0b 03 | 19 00 ed 01 e0 01 ...");
    EXPECT_EQ(SentOf({"17", "0b 03"}), Like(expected));
  }
}

TEST_F(RunWrites, BadArgumentsSendNothing) {
  StartWithProgram(MainRoute);
  EXPECT_EQ(ProgramRunWrite(Unit, 1, "MAIN", nullptr, 0, 513, nullptr, 0, 0, 0), UNIT_E_DRIVE);
  EXPECT_EQ(ProgramRunWrite(Unit, 0, "", nullptr, 0, 0, nullptr, 513, 0, 0), UNIT_E_SIZE);
  EXPECT_EQ(Change(2, 2), UNIT_E_MODE);
  EXPECT_EQ(Change(3, 2), UNIT_E_RUN_WRITE_MODE);
  EXPECT_EQ(ProgramRandomRunWrite(Unit, 0, "MAIN", 33, Steps.data()), UNIT_E_SIZE);
  EXPECT_EQ(ProgramBlockRunWriteSignal(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0, 2, 0, nullptr, 1), UNIT_E_CPU_FUNCTION);
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(RunWrites, AChangeThatDoesNotFitIsTriedAgainInAnEnlargedFile) {
  StartWithProgram(MainRoute, 0);
  EXPECT_EQ(Change(1), MainEnd(0x408A));
  EXPECT_EQ(SentOf({"17 01"}), Like("17 01" + Begin, "17 01" + Withdraw));
  EXPECT_EQ(Plc().Programs.Changing, 0);
  EXPECT_EQ(Change(3, 1, -1), UNIT_E_SIZE);
  EXPECT_EQ(Main().Data, ProgramImage(Steps));
  EXPECT_TRUE(Drives().Idle());

  BootFrom('1');
  Forget();
  EXPECT_EQ(Change(3, 0, 3), Success);
  EXPECT_EQ(SentOf({"17 01", "18 2c", "18 2d"}),
            Like("17 01" + Begin, "17 01" + Withdraw, "18 2d | 00*6" + Le32(2490) + Counted, "17 01" + Begin,
                 "18 2c | 00*4 01 00" + Le32(2490) + Counted));
  EXPECT_EQ(Main().Data, ProgramImage(StepsWith(10, 1, New), 8));
  EXPECT_EQ(Drives().Contents(1, "MAIN.VPG"), Main().Data);
}

TEST_F(RunWrites, BlocksThatDoNotFitAreWithdrawnBeforeTheSecondTry) {
  StartWithProgram(MainRoute);
  Expect("17 12 ...").EndCode(0x408A);
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 3, 1, 3), Success);
  EXPECT_EQ(SentOf({"17", "18 2d"}), Like("17 11" + Begin, "17 12 ...", "17 11" + Withdraw,
                                          "18 2d | 00*6" + Le32(2530) + Counted, "17 11" + Begin, "17 12 ..."));
}

TEST_F(RunWrites, AnEnlargementIsGivenBackWhenACancelCutsTheSecondTryShort) {
  // The cancel comes as the controller enlarges the file, as it opens the enlarged one, or as it refuses the second
  // try, whose refusal then stands.
  enum { Growing, Opening, Refusing };
  const std::string open = "18 27 | 00*4 00 01 00 00" + Counted + "...";
  for (const char* route : {MainRoute, TnRoute, "EtherPlcTnToVnHK"}) {
    for (const bool blocks : {false, true}) {
      for (const int when : {Growing, Opening, Refusing}) {
        SCOPED_TRACE(testing::Message() << route << ", blocks " << blocks << ", case " << when);
        Reset();
        StartWithProgram(route, 0);
        const size_t size = Main().Data.size();
        const auto cancel = [this] { RequestCancel(Unit, 1); };
        const std::string commit = blocks ? "17 12 ..." : "17 02 ...";
        Rule& first = Expect(commit);
        if (blocks) first.EndCode(0x408A);
        int opens = 0;
        if (when == Growing) Expect("18 2d ...").Run(cancel);
        if (when == Opening) {
          On(open).Run([&] {
            if (++opens == 2) cancel();
          });
        }
        if (when == Refusing) Expect(commit).EndCode(0x4100).Run(cancel);
        EXPECT_EQ(blocks ? ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 3, 1, 5) : Change(3, 1, 5),
                  when == Refusing ? MainEnd(0x4100) : UNIT_E_CANCELLED);
        EXPECT_EQ(SentOf({"18 2d"}),
                  Like("18 2d | 00*6" + Le32(size + 20) + Counted, "18 2d | 00*6" + Le32(size) + Counted));
        EXPECT_EQ(Main().Data.size(), size);
        EXPECT_EQ(Main().Date, StoredFile::OldDate);
        EXPECT_EQ(Plc().Programs.Changing, 0);
        EXPECT_TRUE(Drives().Idle());
        EXPECT_EQ(TakeFaults(), Lines());
      }
    }
  }
}

TEST_F(RunWrites, AnSfcBlockGivesBackAnEnlargementThatACancelCutsShort) {
  // The cancel comes as the controller enlarges the file, or as it refuses the second try.
  Supports(0, 0, 4);
  for (const bool growing : {true, false}) {
    SCOPED_TRACE(growing ? "growing" : "refusing");
    StartWithProgram(TnRoute, 0);
    const size_t size = Main().Data.size();
    const auto cancel = [this] { RequestCancel(Unit, 1); };
    Expect("17 21 ...").EndCode(0x408A);
    if (growing) Expect("18 2d ...").Run(cancel);
    if (!growing) Expect("17 21 ...").EndCode(0x4100).Run(cancel);
    uint32_t detail = 0;
    EXPECT_EQ(SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 1, 3, 3, &detail),
              growing ? UNIT_E_CANCELLED : MainEnd(0x4100));
    EXPECT_EQ(SentOf({"18 2d"}),
              Like("18 2d | 00*6" + Le32(size + 12) + Counted, "18 2d | 00*6" + Le32(size) + Counted));
    EXPECT_EQ(Main().Data.size(), size);
    EXPECT_EQ(Main().Date, StoredFile::OldDate);
    EXPECT_TRUE(Drives().Idle());
    EXPECT_EQ(TakeFaults(), Lines());
    RequestCancel(Unit, 0);
  }
}

TEST_F(RunWrites, AChangeWhoseBeginACancelAnsweredIsWithdrawn) {
  // An SFC block is made effective by 17 21, after which there is nothing to withdraw.
  const std::string sfcBegin = "17 20 | 00*4 01 00 00 00 01 01" + Padded,
                    sfcWithdraw = "17 20 | 00*4 00 00 00 00 01 01" + Padded;
  uint32_t detail = 0;
  const struct {
    const char* Route;
    std::function<Result()> Run;
    const char* Cancelled;
    Lines Sent;
  } cases[] = {
      {MainRoute, [&] { return Change(1); }, "17 01 ...", {"17 01" + Begin, "17 01" + Withdraw}},
      {MainRoute,
       [&] { return ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0); },
       "17 11 ...",
       {"17 11" + Begin, "17 11" + Withdraw}},
      {TnRoute,
       [&] { return SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 1, 3, 3, &detail); },
       "17 20 ...",
       {sfcBegin, sfcWithdraw}},
      {TnRoute,
       [&] { return SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 1, 3, 3, &detail); },
       "0b 16 ...",
       {sfcBegin, "0b 16 ...", sfcWithdraw}},
      {TnRoute,
       [&] { return SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 1, 3, 3, &detail); },
       "17 21 ...",
       {sfcBegin, "0b 16 ...", "17 21 ..."}},
      // A line passes on the reply that came with the cancel, here one without the verdict.
      {"SerialPlcTn",
       [&] { return SfcBlockRunWrite(Unit, 0, "MAIN", 7, 0, {}, 0, New.data(), 1, 3, 3, &detail); },
       "17 21 ...",
       {sfcBegin, "0b 16 ...", "17 21 ..."}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.Route << ", " << row.Cancelled);
    Reset();
    Supports(0, 0, 4);
    StartWithProgram(row.Route, 0);
    Expect(row.Cancelled).Run([this] { RequestCancel(Unit, 1); });
    EXPECT_EQ(row.Run(), UNIT_E_CANCELLED);
    EXPECT_EQ(SentOf({"17", "0b 16"}), Like(row.Sent));
    EXPECT_TRUE(Drives().Idle());
    EXPECT_EQ(TakeFaults(), Lines());
    RequestCancel(Unit, 0);
  }
}

TEST_F(RunWrites, TheBootDriveGetsACopyOrIsWrittenAnew) {
  const auto rom = [](const std::string& drive) {
    return Lines{"18 0a | 00 00" + drive, "13 03 | 00*4" + drive, "18 03 | 00*4" + drive + "00*6"};
  };
  const struct {
    char Drive;
    uint16_t Media;
    Lines Commands;
  } cases[] = {{'2', 0x13, {"18 24 | 00*12 02 00" + Counted + "00*6" + Counted}},
               {'1', 0x31, rom(Le16(1))},
               {'4', 0, rom(Le16(4))},
               {'3', 0, {}}};
  StartWithProgram(MainRoute);
  for (const auto& row : cases) {
    ProgramPut(40);
    BootFrom(row.Drive);
    Plc().Tables[DriveTable][1] = row.Media;
    EXPECT_EQ(Change(1, 0), Success);
    EXPECT_EQ(SentOf({"18 0", "13", "18 24", "18 2c"}), Like(row.Commands)) << row.Drive;
  }
}

TEST_F(RunWrites, SignalStatesTravelInABlockOfTheirOwn) {
  Supports(0, 0x80);
  StartWithProgram(MainRoute);
  const auto write = [&](uint32_t words) {
    return SfcProgramRunWriteExSignal(Unit, 0, "MAIN", 91, 92, 10, Old.data(), 1, New.data(), 2, 0x55, 93, 1, 1, 0, 2,
                                      words, New.data(), 7);
  };
  EXPECT_EQ(write(33), UNIT_E_SIZE);
  EXPECT_EQ(SentOf({"17"}), Like());
  EXPECT_EQ(write(1), Success);
  EXPECT_EQ(SentOf({"0b 03 | 33", "17 02"}), Like("0b 03 | 33 00 00 00 23 00 | 00 00 02 00 07 00 a1 a2 ff*62",
                                                  "17 02 | 00*10 0a 00 00 00 55 00 00 00 01 00 02 00"));
}

TEST_F(RunWrites, ScatteredChangesAreStagedAsTheyAre) {
  for (const char* route : {CompatRoute, MainRoute}) {
    Reset();
    StartWithProgram(route);
    EXPECT_EQ(ProgramRandomRunWrite(Unit, 0, "MAIN", 32, Steps.data()), Success);
    EXPECT_EQ(SentOf({"17", "0b 03"}),
              Like("17 03" + Begin, "0b 03 | 1e 00 0d 00 60 01 " + ToHex(StepsAt(0, 176)), "17 04 | 00*4 20 00"));
  }
}

TEST_F(RunWrites, AnSfcChangeMayBeginAtThePartsEnd) {
  for (const char* route : {CompatRoute, MainRoute}) {
    SCOPED_TRACE(route);
    Reset();
    StartWithProgram(route);
    const auto write = [&](uint32_t start, uint32_t oldSteps) {
      return SfcProgramRunWrite(Unit, 0, "MAIN", 91, Steps.data(), {3, 7, 0x0109, start}, oldSteps, New.data(), 2, 0x55,
                                92);
    };
    EXPECT_EQ(write(51, 0), UNIT_E_PROGRAM_ARG);
    EXPECT_EQ(write(50, 2), UNIT_E_SIZE);
    EXPECT_EQ(write(50, 0), Success);
    const std::string position = route == MainRoute ? "03 00 07 00 09 01" + Le32(50) : "00*6" + Le32(150);
    EXPECT_EQ(SentOf({"17 02"}), Like("17 02 | 00*4 " + position + "55 00 00 00 00 00 02 00"));
    EXPECT_EQ(Main().Data, ProgramImage(StepsWith(150, 0, New), 32));
  }
}

TEST_F(RunWrites, TheWiderFormsHandAPlainChangeOnWithEachArgumentInItsPlace) {
  const std::function<Result()> forms[] = {
      [&] {
        return SfcProgramRunWrite(Unit, 0, "MAIN", 91, Old.data(), {0, 0, 0, 10}, 1, New.data(), 2, 0x55, 92);
      },
      [&] {
        return SfcProgramRunWriteEx(Unit, 0, "MAIN", 91, 92, 10, Old.data(), 1, New.data(), 2, 0x55, 93, 1, 1, 0);
      },
      [&] {
        return ProgramRunWriteSignal(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0x55, 91, 92, 1, 1, 0, 1, 0,
                                     nullptr, 1);
      },
  };
  for (const auto& [route, count] : {std::pair{CompatRoute, 2u}, {MainRoute, 3u}}) {
    for (const auto& form : std::span(forms, count)) {
      SCOPED_TRACE(std::string(route) + " form " + std::to_string(&form - forms));
      Reset();
      StartWithProgram(route);
      EXPECT_EQ(form(), Success);
      EXPECT_EQ(SentOf({"17 02"}), Like("17 02 | 00*10 0a 00 00 00 55 00 00 00 01 00 02 00"));
      EXPECT_EQ(Main().Data, ProgramImage(StepsWith(10, 1, New), 36));
    }
  }
}

TEST_F(RunWrites, TheCompatibleBlockWriteFillsFourAreas) {
  for (const char* route : {CompatRoute, MainRoute}) {
    Reset();
    StartWithProgram(route);
    EXPECT_EQ(ProgramBlockRunWrite(Unit, 0, "MAIN", 2, Blocks), Success);
    EXPECT_EQ(SentOf({"17", "0b 03"}),
              Like("17 05" + Begin, "0b 03 | 28 00 0d 00 01 00 02 00",
                   "0b 03 | 28 00 0e 00 12 00 " + FirstEntry + SecondEntry, "0b 03 | 28 00 4e 02 06 00 " + OldArea,
                   "0b 03 | 28 00 4e 0a 06 00 " + NewArea, route == MainRoute ? "17 12 | 00*4" : "17 06 | 00*4"));
    Plc().Tables[BlockTable][0] = 0;
    EXPECT_EQ(ProgramBlockRunWrite(Unit, 0, "MAIN", 2, Blocks), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(SentCodes(), "04 01");
  }
}

TEST_F(RunWrites, TheBlockFileHasTheEntriesThatTheControllerAsksFor) {
  StartWithProgram(MainRoute);
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0), Success);
  EXPECT_EQ(Drives().Contents(0, "YOKT.VMB"), Like("00*6 | 1e 00 26 00 44 00 0c 00 50 00 0c 00 00*12 02 00 " +
                                                   FirstEntry + SecondEntry + OldArea + NewArea + "00*108"));
  EXPECT_EQ(SentOf({"17"}), Like("17 11" + Begin, "17 12 | 00*4"));

  Plc().Tables[BlockFormatTable] = {5};
  Supports(0, 0x100);
  StartWithProgram(MainRoute);
  EXPECT_EQ(ProgramBlockRunWriteSignal(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0, 2, 1, New.data(), 1), Success);
  EXPECT_EQ(Drives().Contents(0, "YOKT.VMB"),
            Like("00*6 | 1e 00 2a 00 48 00 0c 00 54 00 0c 00 60 00 02 00 00*8 02 00 " + FirstEntry + "00 00 " +
                 SecondEntry + "00 00 " + OldArea + NewArea + "a1 a2 00*102"));

  Reset();
  Supports(0, 0x100);
  StartWithProgram(TnRoute);
  EXPECT_EQ(ProgramBlockRunWriteSignal(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0, 2, 1, New.data(), 1), Success);
  EXPECT_EQ(SentOf({"0b 03"}),
            Like("0b 03 | 28 00 0d 00 2e 00 | 32 00 2a 00 5c 00 0c 00 68 00 0c 00 74 00 02 00 00*8 02 00 " +
                 FirstEntry + "00 00 " + SecondEntry + "00 00 " + OldArea + NewArea + "a1 a2"));
}

TEST_F(RunWrites, BlocksBeyondTheLimitsNeverTakeEffect) {
  const ByteVector data(4 * 16384);
  const auto block = [&](uint32_t address, int32_t oldSteps, int32_t newSteps) {
    return RunWriteBlock{0, 0, 0, address, 0, data.data(), oldSteps, data.data(), newSteps};
  };
  const struct {
    std::vector<RunWriteBlock> List;
    uint16_t StepsMax;
    Result Expected;
  } cases[] = {
      {{}, 1024, UNIT_E_BLOCK_COUNT},
      {std::vector(65, block(0, 0, 0)), 1024, UNIT_E_BLOCK_COUNT},
      {{block(600, 0, 1)}, 1024, UNIT_E_PROGRAM_ARG},
      {{block(0, 600, 0), block(0x40000000, 425, 0)}, 1024, UNIT_E_SIZE},
      {{block(0, 0, -1)}, 1024, UNIT_E_SIZE},
      {{block(0, 0, 16384)}, 0xFFFF, UNIT_E_SIZE},
      {{block(0, 16380, 0)}, 0xFFFF, UNIT_E_SIZE},
  };
  for (const char* route : {CompatRoute, MainRoute, TnRoute}) {
    Reset();
    StartWithProgram(route);
    for (const auto& row : cases) {
      SCOPED_TRACE(::testing::Message() << route << ", row " << &row - cases);
      Plc().Tables[BlockTable][3] = row.StepsMax;
      EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", row.List.size(), row.List.data(), 1, 1, 0), row.Expected);
      EXPECT_EQ(SentOf({"17 06", "17 12", "0b 03", "18 29"}), Like());
      EXPECT_TRUE(Drives().Idle());
    }
  }
}

TEST_F(RunWrites, AnSfcBlockArrivesWithItsRecordAndIsTriedAgainWhenItDoesNotFit) {
  Supports(0, 0, 4);
  StartWithProgram(TnRoute, 0);
  uint32_t detail = 0;
  const auto write = [&](int32_t block, int32_t option1, int32_t option2, int32_t steps, uint32_t mode) {
    const SfcBlockRecord record{{1, 2, 3, 4, 5, 6, 7, 8, 0x99887766}};
    return SfcBlockRunWrite(Unit, 0, "MAIN", block, option1, record, option2, Steps.data(), steps, mode, 3, &detail);
  };
  EXPECT_EQ(write(320, 0, 0, 0, 1), UNIT_E_SFC_BLOCK);
  EXPECT_EQ(write(0, 3, 0, 0, 1), UNIT_E_SFC_OPTION);
  EXPECT_EQ(write(0, 0, -1, 0, 1), UNIT_E_SFC_OPTION2);
  EXPECT_EQ(write(0, 0, 0, 32769, 1), UNIT_E_SIZE);
  EXPECT_EQ(write(0, 0, 0, 0, 2), UNIT_E_MODE);

  On("17 21 ...").Reply("8a 40 00 00 78 56 34 12");
  EXPECT_EQ(write(319, 1, 2, 480, 1), MainEnd(0x408A));
  EXPECT_EQ(detail, 0x12345678u);
  EXPECT_EQ(
      SentOf({"17", "0b 16"}),
      Like("17 20 | 00*4 01 00 00 00 01 01" + Padded,
           "0b 16 | 43 00" + Le32(14) + Le16(960) + "01 00 02 00 00*4 e0 01 00*4 3f 01 | 01 00*3 02 00*3 03 00*3" +
               " 04 00*3 05 00*3 06 00*3 07 00*3 08 00*3 66 77 88 99 " + ToHex(StepsAt(0, 467)),
           "0b 16 | 43 00" + Le32(974) + Le16(26) + ToHex(StepsAt(467, 13)), "17 21 | 00*4"));

  EXPECT_EQ(write(0, 0, 0, 1, 3), MainEnd(0x408A));
  EXPECT_EQ(SentOf({"18 2d"}), Like("18 2d | 00*6" + Le32(2490) + Counted, "18 2d | 00*6" + Le32(2478) + Counted));

  Expect("17 21 ...").EndCode(0x408A);
  Expect("17 21 ...").Reply("00 00");
  EXPECT_EQ(write(0, 0, 0, 1, 3), Success);
  EXPECT_EQ(detail, 0xFFFFFFFF);
  EXPECT_EQ(Main().Data.size(), 2490u);

  Forget();
  Expect("0b 16 ...").EndCode(0x4100);
  EXPECT_EQ(write(0, 0, 0, 1, 3), MainEnd(0x4100));
  EXPECT_EQ(SentOf({"17"}), Like("17 20 | 00*4 01 00 ...", "17 20 | 00*4 00 00 ..."));
  EXPECT_TRUE(Drives().Idle());
}

}  // namespace
}  // namespace ztunit::test

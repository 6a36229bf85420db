#include "pair/pair_test.h"

#include <functional>

namespace ztunit::test {
namespace {

using PairWrites = PairTest;
using Half = std::pair<uint32_t, uint32_t>;

TEST_F(PairWrites, DevicesAndFilesReachOneSystemAfterTheOther) {
  StartPair();
  EXPECT_EQ(WordWrite(7), Success);
  EXPECT_EQ(Turns(), "14 01 other, 14 01 own");

  const Words words = SomeWords(3);
  const DeviceMemoryEntry runs[] = {{{"D10"}, 2}, {{"D20"}, 1}};
  StatusInitialize(Unit, 0);
  Expect("14 01 | a8 00 0a ...").Times(2);
  Expect("14 01 | a8 00 14 ...").Run([&] { EXPECT_EQ(Progress(), 50u); });
  EXPECT_EQ(DeviceMemoryWrite(Unit, 2, runs, words.data()), Success);

  const ByteVector data = SomeBytes(5000);
  EXPECT_EQ(FileWrite(Unit, 0, "NOTE", FILE_TYPE_VCD, 5000, data.data()), Success);
  EXPECT_EQ(ParameterWrite2(Unit, 0, "PARAM", 0, 10, data.data()), Success);
  for (standin::Controller* system : {&Other, &Plc()}) {
    EXPECT_EQ(system->Devices.Get("D20", 1), Words{words[2]});
    EXPECT_EQ(system->Drives.Contents(0, "NOTE.VCD"), data);
    EXPECT_EQ(system->Drives.Contents(0, "PARAM.VPA").size(), 10u);
  }

  StatusInitialize(Unit, 0);
  Forget();
  At(4).Run([&] { EXPECT_EQ(Progress(), 50u); });
  EXPECT_EQ(FileDelete(Unit, 0, "NOTE", FILE_TYPE_VCD), Success);
  EXPECT_EQ(Turns(), "18 22 other, 18 22 own");
  EXPECT_EQ(Progress(), 100u);
}

TEST_F(PairWrites, ABlockThatIsSplitStillEndsAtFullProgress) {
  StartPair();
  Words words = SomeWords(2000);
  const DeviceBlockEntry blocks[] = {{1, {"D0"}, words.data()}, {2000, {"D100"}, words.data()}};
  StatusInitialize(Unit, 0);
  At(6).Run([&] { EXPECT_LT(Progress(), 100u); });
  EXPECT_EQ(DeviceWriteBlocks(Unit, 2, blocks), Success);
  EXPECT_EQ(Progress(), 100u);
  EXPECT_EQ(Other.Devices.Get("D100", 2000), words);
}

TEST_F(PairWrites, ProgressIsFullOnlyAfterTheLastRequestOfARunOfFourWordPoints) {
  // The controller takes ten words to a request, and eight of FD: 18 words of FD take three on each system.
  Plc().Tables[WorkTables::Capability] = {1, 1, 0, 20};
  StartPair();
  const Words words = SomeWords(18);
  const DeviceMemoryEntry run{{"FD1"}, 18};
  int32_t points = 0;
  const std::function<Result()> writes[] = {
      [&] { return DeviceWrite(Unit, Name("FD1"), 18, &points, words.data()); },
      [&] { return DeviceMemoryWrite(Unit, 1, &run, words.data()); },
  };
  std::vector<uint32_t> seen;
  On("14 01 ...").Run([&] { seen.push_back(Progress()); });
  for (const auto& write : writes) {
    seen.clear();
    StatusInitialize(Unit, 0);
    EXPECT_EQ(write(), Success);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0, 16, 33, 50, 66, 83}));
    EXPECT_EQ(Progress(), 100u);
    EXPECT_EQ(Other.Devices.Get("FD1", words.size()), words);
  }
}

// Each system's write converts the name. Counting its requests takes one conversion more, but only while the
// progress has no total yet: not when an outer operation has counted them, nor for a second write. (The memory write
// converts each name first in any case, to check its run.)
TEST_F(PairWrites, ADeviceNameIsConvertedOnceMoreOnlyToCountTheRequests) {
  StartPair();
  const auto conversions = [&] {
    const Lines calls = Cpu().Calls.Take({"DeviceConvert"});
    return std::count_if(calls.begin(), calls.end(), [](const std::string& call) { return call.ends_with(" D0"); });
  };
  StatusInitialize(Unit, 0);
  conversions();
  EXPECT_EQ(WordWrite(7), Success);
  EXPECT_EQ(conversions(), 3);
  EXPECT_EQ(Progress(), 100u);
  EXPECT_EQ(WordWrite(7), Success);
  EXPECT_EQ(conversions(), 2);

  const DeviceMemoryEntry run{{"D0"}, 1};
  const uint16_t word = 7;
  StatusInitialize(Unit, 0);
  EXPECT_EQ(DeviceMemoryWrite(Unit, 1, &run, &word), Success);
  EXPECT_EQ(conversions(), 3);
  EXPECT_EQ(Progress(), 100u);
}

TEST_F(PairWrites, ARunPastTheLastNumberIsRefusedBeforeEitherSystemIsWritten) {
  StartPair();
  const Words words = SomeWords(7);
  const DeviceMemoryEntry runs[] = {{{"D0"}, 1}, {{"D4294967291"}, 6}};
  for (const bool counted : {false, true}) {
    SCOPED_TRACE(counted ? "with the requests counted" : "without progress");
    if (counted) StatusInitialize(Unit, 0);
    Forget();
    EXPECT_EQ(DeviceMemoryWrite(Unit, 2, runs, words.data()), UNIT_E_SIZE);
    EXPECT_EQ(SentCodes(), "");
  }
}

TEST_F(PairWrites, TheAttributeAndTheModeSayWhetherBothAreWritten) {
  const struct {
    uint32_t Attribute;
    uint16_t Separated, Single;
    bool Both;
  } cases[] = {{0, 0, 0, true}, {0, 1, 0, false}, {1, 1, 0, true}, {1, 1, 1, false}, {2, 0, 0, false}};
  StartPair();
  for (const auto& row : cases) {
    Plc().Devices.Set("SM1510", {row.Separated, 1, 0, row.Single});
    EXPECT_EQ(RedundantAttributeSet(Unit, row.Attribute, 1), Success);
    EXPECT_EQ(WordWrite(1), Success);
    EXPECT_EQ(Turns(), row.Both ? "14 01 other, 14 01 own" : "14 01 own");
  }
  EXPECT_EQ(RedundantAttributeSet(Unit, 3, 2), UNIT_E_REDUNDANT_ARG);
  EXPECT_EQ(RedundantAttributeSet(Unit, 0, 2), UNIT_E_REDUNDANT_ARG2);
  EXPECT_EQ(RedundantAttributeSet2(Unit, 0, 0, 0), UNIT_E_NOT_SUPPORTED);

  Plc().Devices.Set("SM1510", {0, 1, 1, 0});
  EXPECT_EQ(RedundantAttributeSet(Unit, 0, 1), Success);
  EXPECT_EQ(WordWrite(1), UNIT_E_REDUNDANT_STATE);
}

TEST_F(PairWrites, AReadGoesToTheSystemThatTheDestinationNames) {
  for (const auto& [destination, io] :
       {std::pair<uint16_t, uint16_t>{976, NotConnected}, {977, Connected}, {978, 978}, {1023, Connected}}) {
    Reset();
    Parameter.ModuleIoNumber = destination;
    StartPair();
    uint32_t size = 0;
    EXPECT_EQ(ProgramSizeRead(Unit, 0, "MAIN", &size), Success);
    EXPECT_EQ(Commands().back().To.Io, io);
    EXPECT_EQ(WordWrite(1), Success);
    EXPECT_EQ(PresentDestination(), destination);
  }
}

TEST_F(PairWrites, AFileRead2ThatFindsNoSystemLeavesNothingToTake) {
  Parameter.ModuleIoNumber = 976;
  StartPair();
  const ByteVector written = Hex("'kept' 00*6");
  ASSERT_EQ(FileWrite(Unit, 1, "A", FILE_TYPE_VPA, written.size(), written.data()), Success);
  uint32_t size = 0;
  ASSERT_EQ(FileRead2(Unit, 1, "A", FILE_TYPE_VPA, &size, nullptr), Success);
  Forget();

  // The look at the relays that names the system goes unanswered.
  Expect("04 03 ...").Silence();
  EXPECT_EQ(FileRead2(Unit, 1, "A", FILE_TYPE_VPA, &size, nullptr), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(SentCodes(), "04 03");
  ByteVector data(written.size(), 0xEE);
  EXPECT_EQ(GetFileReadData(Unit, 1, "A", FILE_TYPE_VPA, &size, data.data()), Success);
  EXPECT_EQ(data, ByteVector(written.size(), 0xEE));
}

TEST_F(PairWrites, AChangeDuringRunTakesEachStepOnBothBeforeTheNext) {
  StartPair("SerialPlcTnToVnKR", 0);
  Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps, 4));
  EXPECT_EQ(Change(1), MainEnd(0x408A)) << "only the first system has room";
  EXPECT_EQ(Turns("17"), "17 01 other, 17 01 own, 17 02 other, 17 02 own, 17 01 other, 17 01 own");
  EXPECT_EQ(Failure(), Half(977, 978));

  Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps));
  EXPECT_EQ(Change(3, 0, 3), Success);
  EXPECT_EQ(Failure(), Half(0, 0));
  EXPECT_EQ(Turns("18 2d"), "18 2d other, 18 2d own");
  for (standin::Controller* system : {&Other, &Plc()}) {
    EXPECT_EQ(system->Drives.Contents(0, "MAIN.VPG"), ProgramImage(StepsWith(10, 1, New), 8));
    EXPECT_EQ(system->Drives.Find(0, "MAIN.VPG")->Date, Today);
  }
}

TEST_F(PairWrites, TheSecondTryOfAChangeSparesTheSystemThatHasTakenIt) {
  StartPair("EtherPlcTnToVnKR", 0);
  Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps, 8));
  EXPECT_EQ(ProgramRunWrite3(Unit, 0, "MAIN", Old.data(), 10, 0, New.data(), 2, 0, 0, 0, 3, 1, 2), Success);
  EXPECT_EQ(Turns("17 02"), "17 02 other, 17 02 own, 17 02 own");
  EXPECT_EQ(Other.Drives.Contents(0, "MAIN.VPG").size(), Main().Data.size() + 8);
  EXPECT_EQ(Main().Data, ProgramImage(StepsWith(10, 0, New)));
  EXPECT_TRUE(std::equal(Main().Data.begin(), Main().Data.end(), Other.Drives.Find(0, "MAIN.VPG")->Data.begin()));
}

TEST_F(PairWrites, EachSystemHasItsOwnMemoryCheckAndBootCopy) {
  StartPair();
  BootFrom('1');
  Other.Identity.CpuType = 0x41;
  Other.Devices.Set("SD395", {1});
  Plc().Devices.Set("SD395", {1});
  On("0b 05 ...").Reply([](const Command& command) {
    return Answer{.Data = Hex(command.To.Io == Connected ? "00*26 '05000' 00*11" : "00*26 '30000' 00*11")};
  });
  On("05 02 ...").Reply("00*8");
  EXPECT_EQ(Change(1, 0), Success);
  EXPECT_EQ(Turns("18 18"), "18 18 own") << "the first system's model, and the second one's serial number";
  EXPECT_EQ(Drives().Contents(1, "MAIN.VPG"), Main().Data);
}

TEST_F(PairWrites, SeparatedSystemsTakeAProgramOnlyWhereTheDestinationPoints) {
  Parameter.ModuleIoNumber = 979;
  StartPair();
  Plc().Devices.Set("SM1510", {1});
  EXPECT_EQ(Change(), Success);
  EXPECT_EQ(Turns("17"), "17 01 other, 17 02 other");
  EXPECT_EQ(WholeWrite(ProgramImage(StepsAt(0, 100)), 0), Success);
  EXPECT_EQ(Turns("17"), "17 13 other, 17 14 other");
  EXPECT_EQ(PresentDestination(), 979);
}

TEST_F(PairWrites, ALeapDayIsNeverAdjusted) {
  StartPair();
  Clock.Now.Month = 2;
  Clock.Now.Day = 29;
  ASSERT_EQ(LeapYearAdjust(Unit, 1), Success);
  Expect("18 26 | 00*6 5d 58 8f 52 ...").Times(2);
  EXPECT_EQ(Change(), Success);
}

TEST_F(PairWrites, BlocksAndSignalsMustSuitBothSystems) {
  StartPair();
  const Words signals(33);
  const auto withSignals = [&](uint32_t words) {
    return ProgramRunWriteSignal(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0, 0, 0, 1, 1, 0, 2, words,
                                 signals.data(), 1);
  };
  EXPECT_EQ(withSignals(33), UNIT_E_SIZE);
  Other.Tables[WorkTables::Support][5] = 0x100;
  EXPECT_EQ(withSignals(32), UNIT_E_CPU_FUNCTION);
  Plc().Tables[BlockTable][2] = 1;
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0), UNIT_E_BLOCK_COUNT);
  Plc().Tables[BlockTable] = {0x0A57, 0, 64, 2};
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0), UNIT_E_SIZE);
  EXPECT_EQ(Turns("17"), "");
}

TEST_F(PairWrites, AWholeProgramGoesThroughATemporaryFileWhileEitherSystemRuns) {
  StartPair();
  const ByteVector image = ProgramImage(StepsAt(0, 100));
  Plc().Devices.Set("SD203", {2});
  EXPECT_EQ(WholeWrite(image, 0, 1), UNIT_E_CPU_RUNNING);
  Expect("17 13 | 00 ...").EndCode(0x4166);
  Expect("17 13 | 01 ...");
  EXPECT_EQ(WholeWrite(image, 0), Success);
  EXPECT_EQ(Turns("17"), "17 13 other, 17 13 other, 17 13 own, 17 14 other, 17 14 own");
  EXPECT_EQ(Other.Drives.Contents(0, "MAIN.VPG"), image);
  EXPECT_EQ(Main().Data, image);

  Drives().FreeSize[0] = 10;
  EXPECT_EQ(WholeWrite(image, 0), UNIT_E_NO_DRIVE) << "no card is tried for the second system";
  Other.Drives.FreeSize[0] = 10;
  EXPECT_EQ(ProgramWriteSignal(Unit, 0, "MAIN", image.size(), image.data(), 0, -1, 0, 3, 2, 1, "ab", 1, 16),
            UNIT_E_DRIVE_SPACE);
  Forget();
  EXPECT_EQ(WholeWrite(image, 10), Success);
  EXPECT_EQ(Turns("18 2d"), "18 2d other, 18 2d own");

  Expect("18 05 | 00*4 00 00").Times(2);
  Expect("18 05 | 00*4 01 00").EndCode(0x4100);
  Plc().Tables[DriveTable][1] = 0x30;
  EXPECT_EQ(WholeWrite(image, 0), UNIT_E_NO_DRIVE) << "the second system's drive 2 is a ROM";
  EXPECT_EQ(Turns("18 2f"), "");

  Other.Devices.Set("SD203", {2});
  EXPECT_EQ(WholeWrite(image, 0, 1), Success);
  EXPECT_EQ(Turns("17"), "");
}

TEST_F(PairWrites, WhicheverRequestFailsItsHalfIsNamedAndNothingStaysOpen) {
  const ByteVector data = SomeBytes(2500), image = ProgramImage(StepsAt(0, 500));
  const std::pair<const char*, std::function<Result()>> writes[] = {
      {"device", [&] { return WordWrite(1); }},
      {"file", [&] { return FileWrite(Unit, 0, "NOTE", FILE_TYPE_VPA, 2500, data.data()); }},
      {"program", [&] { return WholeWrite(image, 0); }},
      {"program in stopped systems",
       [&] {
         for (standin::Controller* system : {&Other, &Plc()}) system->Devices.Set("SD203", {2});
         return WholeWrite(image, 0);
       }},
      {"new program", [&] { return WholeWrite(image, 0, 3, "NEW"); }},
      {"program with signals",
       [&] { return ProgramWriteSignal(Unit, 0, "MAIN", image.size(), image.data(), 0, -1, 0, 3, 2, 1, "ab", 1, 16); }},
      {"change", [&] { return Change(3, 0); }},
      {"blocks", [&] { return ProgramBlockRunWriteSignal(Unit, 0, "MAIN", 2, Blocks, 1, 1, 0, 2, 1, "ab", 1); }},
      {"scattered", [&] { return ProgramRandomRunWrite(Unit, 0, "MAIN", 2, data.data()); }},
  };
  const auto fresh = [&] {
    Reset();
    Parameter.ModuleIoNumber = 978;
    StartPair();
    On("18 33 ...").Reply("02 00");
  };
  for (const auto& [name, write] : writes) {
    fresh();
    ASSERT_EQ(write(), Success) << name;
    const std::vector<Command> commands = Commands();
    for (uint32_t n = 0; n < commands.size(); ++n) {
      const Command& failing = commands[n];
      SCOPED_TRACE(name + (": " + failing.Text().substr(0, 40)) + " to " + failing.To.Text());
      fresh();
      At(n + 1).EndCode(0x4031);
      const Result result = write();

      // A search for a former stamp, and the model read of the memory check, may fail.
      if (result == Success) {
        EXPECT_TRUE(failing.Code == 0x1811 || failing.Code == 0x0101);
        EXPECT_EQ(Failure(), Half(0, 0));
      } else if (failing.Code == 0x0403 || failing.Text().starts_with("04 01 | a9 00 cb")) {
        EXPECT_EQ(Failure(), Half(0, 0)) << "nothing has been written yet";
      } else {
        EXPECT_EQ(result, MainEnd(0x4031));
        EXPECT_EQ(Failure(), failing.To.Io == NotConnected ? Half(976, 979) : Half(977, 978));
      }
      for (standin::Controller* system : {&Other, &Plc()}) {
        EXPECT_TRUE(system->Drives.Idle() || failing.Code == 0x182A);
        for (const char* temporary : {"MAIN.$$$", "MAIN.###", "NEW.$$$"}) {
          EXPECT_TRUE(!system->Drives.Find(0, temporary) || failing.Code == 0x1822);
        }
      }
      EXPECT_EQ(PresentDestination(), 978);
    }
  }
}

// One system or both have taken the enlargement, and then the second try cannot begin.
TEST_F(PairWrites, AnEnlargementIsGivenBackWhereItWasTakenWhenTheSecondTryCannotBegin) {
  int opens = 0;
  const auto cancel = [this] { RequestCancel(Unit, 1); };
  const auto cancelAtOpen = [&](int n) {
    On("18 27 | 00*4 00 01 00 00" + Counted).Run([&, n] {
      if (++opens == n) cancel();
    });
  };
  const struct {
    const char* Name;
    std::function<void()> Script;
    Result Expected;
    const char* Undone;
  } cases[] = {
      {"the second system refuses to grow", [&] { Expect("18 2d ..."), Expect("18 2d ...").EndCode(0x4100); },
       MainEnd(0x4100), "18 10 other, 18 2d other"},
      {"a cancel comes as the second system grows", [&] { Expect("18 2d ..."), Expect("18 2d ...").Run(cancel); },
       UNIT_E_CANCELLED, "18 10 other, 18 10 own, 18 2d other, 18 2d own"},
      {"a cancel comes as the first file is opened again", [&] { cancelAtOpen(3); }, UNIT_E_CANCELLED,
       "18 10 other, 18 10 own, 18 2d other, 18 2d own"},
      {"a cancel comes as the second file is opened again", [&] { cancelAtOpen(4); }, UNIT_E_CANCELLED,
       "18 10 other, 18 10 own, 18 2d other, 18 2d own"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    Reset();
    StartPair("EtherPlcTnToVnKR", 0);
    opens = 0;
    const ByteVector former = Main().Data;
    row.Script();
    EXPECT_EQ(Change(3, 1, 3), row.Expected);
    const std::string turns = Turns("18 ");
    EXPECT_TRUE(turns.ends_with(std::string(row.Undone) + ", 18 26 other, 18 26 own")) << turns;
    for (standin::Controller* system : {&Other, &Plc()}) {
      EXPECT_EQ(system->Drives.Contents(0, "MAIN.VPG"), former);
      EXPECT_EQ(system->Drives.Find(0, "MAIN.VPG")->Date, StoredFile::OldDate);
      EXPECT_TRUE(system->Drives.Idle());
    }
    EXPECT_EQ(TakeFaults(), Lines());
    RequestCancel(Unit, 0);
  }
}

// A change that needed an enlarged file, made in one system and refused by the other. Only a system without the change
// has its file and stamp put back: the one that has it needs the room.
TEST_F(PairWrites, AChangeRefusedAfterTheEnlargementIsUndoneOnlyWhereItDidNotTakeEffect) {
  const Words signals{0x1234};
  const struct {
    const char* Name;
    std::string Commit, Withdraw;
    bool Simulated;  // whether the controller makes the change in the file
    std::function<Result()> Write;
  } forms[] = {
      {"steps", "17 02", "17 01", true, [&] { return Change(3, 1, 3); }},
      {"steps with signals", "17 02", "17 01", true,
       [&] {
         return ProgramRunWriteSignal(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0x55, 0, 0, 3, 1, 3, 2, 1,
                                      signals.data(), 1);
       }},
      {"blocks", "17 12", "17 11", false, [&] { return ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, Blocks, 3, 1, 3); }},
      {"blocks with signals", "17 12", "17 11", false,
       [&] { return ProgramBlockRunWriteSignal(Unit, 0, "MAIN", 2, Blocks, 3, 1, 3, 2, 1, signals.data(), 1); }},
  };
  // The answers to the commit, in turn; 0 leaves it to the controller.
  const struct {
    const char* Name;
    size_t FirstRoom;
    std::vector<uint16_t> Commits;
    bool FirstChanged;
  } cases[] = {
      {"the second system refuses the second try", 0, {0x408A, 0, 0x4031}, true},
      {"the second system, short of room alone, refuses the second try", 8, {0, 0x408A, 0x4031}, true},
      {"the first system refuses the second try", 0, {0x408A, 0x4031}, false},
  };
  for (const auto& form : forms) {
    for (const auto& row : cases) {
      SCOPED_TRACE(std::string(form.Name) + ": " + row.Name);
      Reset();
      StartPair("EtherPlcTnToVnKR", 0);
      Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps, row.FirstRoom));
      const ByteVector former = Main().Data;
      for (const uint16_t code : row.Commits) {
        Rule& commit = Expect(form.Commit + " ...");
        if (code != 0) commit.EndCode(code);
        if (code == 0x4031) commit.Run([&] { Forget(); });
      }

      EXPECT_EQ(form.Write(), MainEnd(0x4031));
      EXPECT_EQ(Failure(), row.FirstChanged ? Half(977, 978) : Half(976, 979));
      EXPECT_EQ(Turns(),
                form.Withdraw + " other, " + form.Withdraw + " own, " +
                    (row.FirstChanged ? "18 10 own, 18 2d own" : "18 10 other, 18 10 own, 18 2d other, 18 2d own") +
                    ", 18 26 other, 18 26 own, 18 2a other, 18 2a own");

      const StoredFile& first = *Other.Drives.Find(0, "MAIN.VPG");
      if (row.FirstChanged) {
        EXPECT_EQ(first.Data.size(), former.size() + row.FirstRoom + 12);
        if (form.Simulated) {
          EXPECT_EQ(first.Data, ProgramImage(StepsWith(10, 1, New), row.FirstRoom + 8));
        }
        EXPECT_EQ(first.Date, Today);
      } else {
        EXPECT_EQ(first.Data, former);
        EXPECT_EQ(first.Date, StoredFile::OldDate);
      }
      EXPECT_EQ(Main().Data, former);
      EXPECT_EQ(Main().Date, StoredFile::OldDate);
      EXPECT_TRUE(Other.Drives.Idle() && Drives().Idle());
    }
  }
}

TEST_F(PairFailovers, AfterASwitchEachSystemStillGetsItsOwnHalfOnce) {
  const ByteVector changed = ProgramImage(StepsWith(10, 1, New), 36);
  const struct {
    const char* Name;
    std::string Code;
    std::function<Result()> Write;
    std::function<bool(standin::Controller&)> Written;
    const char* Turns;
  } writes[] = {
      {"delete", "18 22", [&] { return FileDelete(Unit, 0, "MAIN", FILE_TYPE_VPG); },
       [](standin::Controller& system) { return system.Drives.Find(0, "MAIN.VPG") == nullptr; }, "18 22 A, 18 22 B"},
      {"change", "17 01", [&] { return Change(); },
       [&](standin::Controller& system) { return system.Drives.Contents(0, "MAIN.VPG") == changed; },
       "17 01 A, 17 01 B, 17 02 A, 17 02 B"},
  };
  for (const char* route : {"SerialPlcTnToVnKR", "EtherPlcTnToVnKR"}) {
    for (const auto& write : writes) {
      for (const bool secondHalf : {false, true}) {
        SCOPED_TRACE(std::string(route) + ", " + write.Name + (secondHalf ? ", B's half" : ", A's half"));
        Reset();
        StartOnTwoStations(route);
        Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps, 40));
        Lose(write.Code, secondHalf);
        EXPECT_EQ(write.Write(), Success);
        EXPECT_EQ(Reached(write.Code.substr(0, 2)), write.Turns);
        EXPECT_EQ(Failure(), Half(0, 0));
        for (standin::Controller* system : {&Other, &Plc()}) {
          EXPECT_TRUE(write.Written(*system));
          EXPECT_TRUE(system->Drives.Idle());
        }

        EXPECT_EQ(WordWrite(7), Success) << "the next write starts from the partner";
        EXPECT_EQ(Other.Devices.Get("D0", 1), Words{7});
        EXPECT_EQ(Plc().Devices.Get("D0", 1), Words{7});
        EXPECT_EQ(TakeFaults(), Lines());
      }
    }
  }
}

// A table that pairs station 4 with station 4 of another network, or with itself, leaves the unit where it is: the
// request that failed goes once more, to the same system, on every route.
TEST_F(PairFailovers, APartnerOnTheSameStationIsNoSwitch) {
  const ByteVector others = Hex("'OTHER'");
  for (const std::string_view route : AllRoutes()) {
    if (!route.ends_with("VnKR")) continue;
    for (const char* partner : {"03 04", "02 04"}) {
      for (const bool secondHalf : {false, true}) {
        SCOPED_TRACE(std::string(route) + ", partner " + partner + (secondHalf ? ", B's half" : ", A's half"));
        Reset();
        StartOnTwoStations(route, 976, partner);
        Other.Drives.Put(0, "MAIN.VPG", ProgramImage(Steps, 40));
        Lose("18 22", secondHalf);
        EXPECT_EQ(FileDelete(Unit, 0, "MAIN", FILE_TYPE_VPG), Success);
        EXPECT_EQ(Reached("18 22"), "18 22 A, 18 22 B");
        EXPECT_EQ(Failure(), Half(0, 0));
        EXPECT_EQ(Other.Drives.Find(0, "MAIN.VPG"), nullptr);
        EXPECT_EQ(Drives().Find(0, "MAIN.VPG"), nullptr);

        EXPECT_EQ(WordWrite(7), Success);
        EXPECT_EQ(Other.Devices.Get("D0", 1), Words{7});
        EXPECT_EQ(Plc().Devices.Get("D0", 1), Words{7});
        EXPECT_EQ(Commands().back().To, (standin::Destination{2, 4, Connected})) << "the unit stays on station 4";
      }

      SCOPED_TRACE(std::string(route) + ", partner " + partner + ", a read of side 976");
      Reset();
      StartOnTwoStations(route, 976, partner);
      ASSERT_EQ(RedundantAttributeSet(Unit, 2, 0), Success) << "one system at a time";
      Other.Drives.Put(0, "NOTE.VCD", others);
      Plc().Drives.Put(0, "NOTE.VCD", Hex("'OWN..'"));
      Expect("18 11 ...").To(2, 4, NotConnected).EndCode(0xC059);
      ByteVector read(5);
      uint32_t size = 5;
      EXPECT_EQ(FileRead(Unit, 0, "NOTE", FILE_TYPE_VCD, &size, read.data()), Success);
      EXPECT_EQ(read, others);
      EXPECT_EQ(Reached("18").find(" B"), std::string::npos) << Reached("18");
      EXPECT_EQ(WordRead(), Success);
      EXPECT_EQ(Commands().back().To, (standin::Destination{2, 4, 976})) << "the unit stays on station 4";
    }
  }
}

TEST_F(PairFailovers, BehindARelayTheHalfThatCannotBeReaddressedFails) {
  const ByteVector image = ProgramImage(Steps, 40);
  // A failed change is withdrawn from both systems, with another 17 01.
  const struct {
    std::string Code;
    bool SecondHalf;
    const char* Turns;
    Half Failed;
  } cases[] = {{"18 22", false, "", {976, 979}},
               {"18 22", true, "18 22 A", {977, 978}},
               {"17 01", false, "17 01 A, 17 01 B", {976, 979}},
               {"17 01", true, "17 01 A, 17 01 A, 17 01 B", {977, 978}}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Code + (row.SecondHalf ? ", B's half" : ", A's half"));
    Reset();
    StartOnTwoStations("EtherHmiTnToVnKR");
    Other.Drives.Put(0, "MAIN.VPG", image);
    Lose(row.Code, row.SecondHalf);
    const Result result = row.Code == "18 22" ? FileDelete(Unit, 0, "MAIN", FILE_TYPE_VPG) : Change();
    EXPECT_EQ(result, MainEnd(0xC059));
    EXPECT_EQ(Reached(row.Code), row.Turns);
    EXPECT_EQ(Failure(), row.Failed);
    const bool deleted = row.Code == "18 22" && row.SecondHalf;
    EXPECT_EQ(Other.Drives.Contents(0, "MAIN.VPG"), deleted ? ByteVector() : image);
    EXPECT_EQ(Drives().Contents(0, "MAIN.VPG"), image);
    EXPECT_TRUE(Other.Drives.Idle() && Drives().Idle()) << "the closes reach each system";
  }
}

// The parameters go to both systems and are then taken into use on the one that the destination names.
TEST_F(PairFailovers, AfterASwitchInAWriteToBothTheRestStaysOnItsSystem) {
  const ByteVector data = SomeBytes(10);
  for (const char* route : {"SerialPlcTnToVnKR", "EtherPlcTnToVnKR"}) {
    SCOPED_TRACE(route);
    Reset();
    StartOnTwoStations(route);
    Lose("18 29", false);
    EXPECT_EQ(ParameterWrite2(Unit, 0, "PARAM", 0, 10, data.data()), Success);
    EXPECT_EQ(Reached("07 01"), "07 01 A");
    EXPECT_EQ(Other.Drives.Contents(0, "PARAM.VPA"), data);
    EXPECT_EQ(Drives().Contents(0, "PARAM.VPA"), data);
  }
}

// Only Other runs, and each system is asked in turn, whichever of the two questions fails over.
TEST_F(PairFailovers, AProgramIsNotReplacedWhileTheSystemAskedAfterASwitchRuns) {
  const ByteVector image = ProgramImage(StepsAt(0, 100));
  for (const uint16_t lost : {Connected, NotConnected}) {
    SCOPED_TRACE(lost);
    Reset();
    StartOnTwoStations("EtherPlcTnToVnKR");
    Plc().Devices.Set("SD203", {2});
    if (lost == NotConnected) Expect("04 01 ...").To(2, 4, Connected);
    Expect("04 01 ...").To(2, 4, lost).EndCode(0xC059);
    EXPECT_EQ(WholeWrite(image, 0, 1), UNIT_E_CPU_RUNNING);
    EXPECT_EQ(Reached("04 01"), "04 01 B, 04 01 A");
    EXPECT_EQ(Reached("17"), "");
  }
}

}  // namespace
}  // namespace ztunit::test

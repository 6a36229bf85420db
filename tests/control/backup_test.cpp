// The backups of T-series controllers and their check of the program memory.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Backup : public UnitTest {
 protected:
  void StartCapable(std::string_view route = "EtherPlcTn") {
    Plc().Tables[WorkTables::Support][6] = 0x10;
    Plc().Tables[WorkTables::Support][7] = 0x900;
    Start(route);
    On("...");
  }

  uint32_t First = 0, Second = 0;
};

TEST_F(Backup, JobsAreStartedByCommandAndReportInRegisters) {
  for (const char* route : {"EtherPlcTn", "EtherDirectPlcTn"}) {
    Reset();
    StartCapable(route);
    for (const auto operation : {BackupData, RemoteBackupDeviceData, RemoteBackupDeviceDataDelete, VerifyProgramMemory,
                                 CpuRestoreFromMemoryCard, IntelligentUnitErrorLogDataClear}) {
      EXPECT_EQ(operation(Unit), Success);
    }
    EXPECT_EQ(Sent(), Like("18 36 |", "10 11 |", "10 12 |", "0b 1a |", "0b 10 |", "0b 15 |"));
    Expect("18 3a |").Reply("02 00 ff ff");
    EXPECT_EQ(BackupDataCancel(Unit, &First), Success);
    EXPECT_EQ(First, 2u);

    Plc().Devices.Set("SM681", {1});
    Plc().Devices.Set("SD681", {0xFFFF});
    Plc().Devices.Set("SD167", {3, 0xFFFF});
    const std::tuple<decltype(BackupDataResultRead)*, uint32_t, uint32_t> rows[] = {
        {BackupDataResultRead, 1, 0xFFFFFFFF},
        {RemoteBackupDeviceDataResultRead, 1, 0xFFFF},
        {ReadVerifyProgramMemoryResult, 0xFFFFFFFF, 3}};
    for (const auto& [operation, first, second] : rows) {
      EXPECT_EQ(operation(Unit, &First, &Second), Success);
      EXPECT_EQ(std::pair(First, Second), std::pair(first, second));
    }
  }
}

TEST_F(Backup, WhatTheControllerLacksIsRefusedBeforeTheArguments) {
  Start();
  for (const Result result :
       {BackupDataCancel(Unit, nullptr), CpuBackupToMemoryCardDataSizeRead(Unit, 8, &First),
        CpuBackupToMemoryCardPrepare(Unit, 2), CpuBackupToMemoryCardStart(Unit, 8, 0, 1, 2, ""),
        CpuRestoreFromMemoryCard(Unit), IntelligentUnitErrorLogCountRead(Unit, &First, &First, &First),
        IntelligentUnitErrorLogDataClear(Unit)}) {
    EXPECT_EQ(result, UNIT_E_CPU_FUNCTION);
  }
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(Backup, AKeyThatTheControllerLacksStopsTheBackup) {
  StartCapable();
  ASSERT_EQ(SetSecurityKeyData(Unit, SomeBytes(32).data(), 0xFFFF, 0), Success);
  EXPECT_EQ(BackupData(Unit), UNIT_E_SECURITY_REPLY);
}

TEST_F(Backup, EachFlagChoosesItsOwnFileCommand) {
  StartCapable();
  for (const auto& [closeFlag, closing, deleting] : {std::tuple{0, "18 37", "18 22"}, {1, "18 2a", "18 38"}}) {
    EXPECT_EQ(SetBackupFlag(Unit, closeFlag, !closeFlag), Success);
    EXPECT_EQ(FileWrite(Unit, 2, "A.BIN", FILE_TYPE_AS_NAMED, 2, "ab"), Success);
    EXPECT_EQ(FileDelete(Unit, 2, "A.BIN", FILE_TYPE_AS_NAMED), Success);
    const std::string codes = SentCodes();
    EXPECT_TRUE(codes.find(closing) != codes.npos && codes.ends_with(deleting)) << codes;
  }
}

TEST_F(Backup, PreparingWaitsForTheControllerButNotForEver) {
  StartCapable();
  At(4).Run([&] { Plc().Devices.Set("SD690", {2}); });
  EXPECT_EQ(CpuBackupToMemoryCardPrepare(Unit, 1), Success);
  const char* const poll = "04 01 | a9 00 b2 02 00 00 01 00";
  EXPECT_EQ(Sent(), Like("0b 0e | 01 00", poll, poll, poll));

  Plc().Devices.Set("SD690", {1});
  Forget();
  EXPECT_EQ(CpuBackupToMemoryCardPrepare(Unit, 0), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Clock.Sleeps, std::vector<uint32_t>(101, 50));
}

TEST_F(Backup, TheCardBackupCarriesItsOptionsAndAFixedText) {
  StartCapable();
  Expect("0b 12 | 07 00").Reply("00 00 01 00");
  EXPECT_EQ(CpuBackupToMemoryCardDataSizeRead(Unit, 7, &First), Success);
  EXPECT_EQ(First, 0x10000u);
  Forget();
  EXPECT_EQ(CpuBackupToMemoryCardStart(Unit, 7, 1, 2, 1, "night"), Success);
  EXPECT_EQ(CpuBackupToMemoryCardStart(Unit, 2, 2, 4, 0, std::string(40, 'x').c_str()), Success);
  EXPECT_EQ(CpuBackupToMemoryCardStart(Unit, 8, 0, 1, 2, ""), UNIT_E_DRIVE);
  EXPECT_EQ(CpuBackupToMemoryCardStart(Unit, 2, 0, 1, 2, ""), UNIT_E_BACKUP_OPTION);
  EXPECT_EQ(CpuBackupToMemoryCardStart(Unit, 2, 0, 0, 2, ""), UNIT_E_MODE);
  EXPECT_EQ(Sent(), Like("0b 0f | 01 00 07 00 03 00 'night' ' '*27", "0b 0f | 00 00 02 00 04 00 'x'*32"));
}

}  // namespace
}  // namespace ztunit::test

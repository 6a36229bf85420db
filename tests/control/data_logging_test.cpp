#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class DataLogging : public UnitTest {
 protected:
  Result Write(uint32_t drive, uint16_t mask) {
    return DataLoggingParameterWrite(Unit, drive, 1, 0x77, mask, Entries, &Status, Values);
  }

  const ByteVector Data = SomeBytes(100);
  DataLoggingParameter Entries[11] = {
      {"COMMON.LOG", Data.data(), 100}, {"ONE.LOG", Data.data(), 100}, {"TWO.LOG", Data.data(), 100}};
  uint16_t Status = 0;
  uint32_t Values[11]{};
};

TEST_F(DataLogging, OnlyAcceptedEntriesAreChangedAndLateRefusalsAreMerged) {
  for (const char* route : {"EtherPlcTn", "EtherDirectPlcTn", "EtherPlcTnToVnZ"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    Expect("08 19 | 01 00 77 00 02 00 07 00").Reply("01 00 | 0a 00 0b 00 0c 00 00*16");
    Expect("08 1a | 01 00 06 00").Reply("05 00 | 1a 00 1b 00 1c 00 00*16");
    EXPECT_EQ(Write(2, 7), Success);
    EXPECT_EQ(Status, 5);
    EXPECT_EQ(ToHex(Values, 12), Like(Le32(0x0A) + Le32(0x0B) + Le32(0x1C)));
    EXPECT_EQ(Plc().Drives.List(2).size(), 2u);
    EXPECT_EQ(Plc().Drives.Contents(2, "LOGGING\\ONE.LOG"), Data);

    // The directory is there by now.
    On("08 ...").Reply("00*24");
    EXPECT_EQ(Write(2, 1), Success);

    const char* const names[11] = {nullptr, "ONE.LOG"};
    Expect("08 19 | 00 00 09 00 02 00 02 00").Reply("00*24");
    Expect("08 1a | 00 00 02 00").Reply("00*24");
    EXPECT_EQ(DataLoggingParameterDelete(Unit, 2, 0, 9, 2, names, &Status, Values), Success);
    EXPECT_EQ(Plc().Drives.Find(2, "LOGGING\\ONE.LOG"), nullptr);
  }
}

TEST_F(DataLogging, ABegunSettingIsEndedWhateverFails) {
  const auto start = [&] {
    Reset();
    Start();
    On("08 ...").Reply("00*24");
  };
  start();
  On("18 29 ...").EndCode(0x4031);
  Expect("08 1a | 01 00 03 00").EndCode(0x4032);
  EXPECT_EQ(Write(4, 3), MainEnd(0x4031));
  EXPECT_TRUE(Plc().Drives.Idle());

  start();
  CancelAt(3);
  EXPECT_EQ(Write(4, 3), UNIT_E_CANCELLED);
  EXPECT_EQ(Sent().back(), Like("08 1a ..."));
  EXPECT_EQ(Plc().Drives.Find(4, "ONE.LOG"), nullptr);

  // That cancel does not concern the next write, and a refused beginning needs no end.
  At(1).EndCode(0x4031);
  EXPECT_EQ(Write(4, 3), MainEnd(0x4031));
  EXPECT_EQ(SentCodes(), "08 19");
  EXPECT_EQ(Write(4, 3), Success);
}

TEST_F(DataLogging, EntriesAreCheckedBeforeAnyRequest) {
  Start();
  const std::string longName(247, 'N');
  Entries[9] = {"EMPTY.LOG", Data.data(), 0};
  Entries[10] = {longName.c_str(), Data.data(), 1};
  EXPECT_EQ(Write(3, 1), UNIT_E_DRIVE);
  EXPECT_EQ(Write(2, 0x009), UNIT_E_FILE_NAME);
  EXPECT_EQ(Write(2, 0x201), UNIT_E_SIZE);
  EXPECT_EQ(Write(2, 0x401), UNIT_E_FILE_NAME);
  EXPECT_EQ(DataLoggingRegist(Unit, 1, 0, 0, &Status, Values), UNIT_E_DRIVE);

  // A name that the file steps would refuse stops the call before the entries ahead of it are changed.
  Entries[2].Name = "TWO.LOGX";
  const char* const names[11] = {nullptr, "ONE.LOG", "TWO.LOGX"};
  for (const uint32_t drive : {2, 4}) {
    EXPECT_EQ(Write(drive, 6), UNIT_E_FILE_NAME);
    EXPECT_EQ(DataLoggingParameterDelete(Unit, drive, 0, 9, 6, names, &Status, Values), UNIT_E_FILE_NAME);
  }
  EXPECT_EQ(SentCodes(), "");
  Expect("08 19 ...").EndCode(0x4031);
  EXPECT_EQ(Write(4, 0x401), MainEnd(0x4031));
}

TEST_F(DataLogging, SettingsAreRegisteredStartedAndTriggered) {
  Start();
  Expect("08 1b | 01 00 04 00 09 00").Reply("00*24");
  Expect("08 1b | 02 00 00 00 09 00").Reply("00 04 00*20 05 00");
  for (const uint32_t mode : {1, 2}) EXPECT_EQ(DataLoggingRegist(Unit, mode, 4, 9, &Status, Values), Success);
  EXPECT_EQ(Status, 0x400);
  EXPECT_EQ(Values[10], 5u);

  Forget();
  EXPECT_EQ(DataLoggingRun(Unit, 1, 0xF801), Success);
  EXPECT_EQ(DataLoggingRun(Unit, 1, 0x0406), Success);
  EXPECT_EQ(DataLoggingRun(Unit, 0, 0x0004), Success);
  EXPECT_EQ(DataLoggingTriggerOn(Unit, 0x0400), Success);
  EXPECT_EQ(SentCodes(), "14 02, 14 02, 14 02");
  Words relays(94);
  relays[0] = relays[90] = relays[93] = 1;
  EXPECT_EQ(Plc().Devices.Get("SM1941", 94), relays);
}

}  // namespace
}  // namespace ztunit::test

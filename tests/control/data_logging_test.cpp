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

// The controller has begun once it answers without an end code, even when a cancel comes meanwhile or the answer is
// cut short. The end then goes out with the cancel held back, and carries the entries that the answer did not refuse.
TEST_F(DataLogging, ABeginningThatTheControllerTookIsEndedWhenItsAnswerFails) {
  enum Cancel { None, Before, Meanwhile };
  const char* const names[11] = {"COMMON.LOG", "ONE.LOG"};
  const char* const refusing = "01 00 | 0a 00 00*20";
  const std::tuple<bool, Cancel, const char*, const char*> cases[] = {
      {false, Meanwhile, refusing, "02 00"}, {true, Meanwhile, refusing, "02 00"},
      {true, Before, refusing, "02 00"},     {false, None, "01 00 | 0a 00 00*19", "03 00"},
      {true, None, "00*2", "03 00"},         {false, Meanwhile, "00*2", "03 00"},
  };
  for (const auto& [deletes, cancel, answer, endMask] : cases) {
    SCOPED_TRACE(testing::Message() << (deletes ? "delete" : "write") << ", cancel " << cancel << ", " << answer);
    Reset();
    Start();
    Plc().Drives.Put(4, "ONE.LOG", Data);
    Port().Calls.Take();
    Status = 0xFFFF;
    if (cancel == Before) RequestCancel(Unit, 1);
    if (cancel == Meanwhile) CancelAt(1);
    Expect("08 19 | 01 00 77 00 04 00 03 00").Reply(answer);
    Expect(std::string("08 1a | 01 00 ") + endMask).Reply("00*24");

    const Result result =
        deletes ? DataLoggingParameterDelete(Unit, 4, 1, 0x77, 3, names, &Status, Values) : Write(4, 3);
    EXPECT_EQ(result, cancel != None ? UNIT_E_CANCELLED : UNIT_E_REPLY_INVALID);
    EXPECT_EQ(SentCodes(), "08 19, 08 1a");
    Lines cancels;
    if (cancel != None) cancels = {"Cancel 1", "Cancel 0", "Cancel 1"};
    if (cancel != None && !deletes) cancels.push_back("Cancel 1");  // the write passes a cancel on at its end
    EXPECT_EQ(Port().Calls.Take({"Cancel"}), Like(cancels));
    EXPECT_EQ(Status, cancel != None && answer == refusing ? 1 : 0xFFFF);
    EXPECT_EQ(Plc().Drives.Contents(4, "ONE.LOG"), Data);
    EXPECT_EQ(Plc().Drives.Find(4, "COMMON.LOG"), nullptr);
  }
}

// On this link a cancel takes the place of the refusal too; the controller has still begun nothing.
TEST_F(DataLogging, ARefusedBeginningIsNotEndedWhenACancelTakesItsPlace) {
  const char* const names[11] = {"COMMON.LOG", "ONE.LOG"};
  for (const auto& [deletes, before] : {std::pair{false, false}, {true, false}, {true, true}}) {
    SCOPED_TRACE(testing::Message() << (deletes ? "delete" : "write") << ", cancel before " << before);
    Reset();
    Start();
    Status = 0xFFFF;
    if (before) {
      RequestCancel(Unit, 1);
    } else {
      CancelAt(1);
    }
    Expect("08 19 ...").EndCode(0x4031);
    const Result result =
        deletes ? DataLoggingParameterDelete(Unit, 4, 1, 0x77, 3, names, &Status, Values) : Write(4, 3);
    EXPECT_EQ(result, UNIT_E_CANCELLED);
    EXPECT_EQ(SentCodes(), "08 19");
    EXPECT_EQ(Status, 0xFFFF);
  }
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
  // So does data that the write of a checked file would refuse: here a footer longer than the data.
  Entries[2] = {"TWO.DAT", nullptr, 0};
  for (const char* data : {"40 00 04 07 00 40 ff 'b' 'foot' 0f 00", "40 00 04 07 00 40 ff 'b' 'foot' ff 00"}) {
    const ByteVector file = Hex(data);
    Entries[2].Data = file.data();
    Entries[2].Length = file.size();
    for (const uint32_t drive : {2, 4}) EXPECT_EQ(Write(drive, 6), UNIT_E_SIZE) << data;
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

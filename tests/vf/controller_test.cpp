// The state of a VF controller: its run mode, its ROM and its system log.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class VFController : public UnitTest {
 protected:
  static constexpr uint16_t LogTable = 52, ResetTable = 53, RomInputTable = 54, RomTable = 55;

  VFController() {
    Plc().Tables[LogTable] = SomeWords(1030);
    Plc().Tables[ResetTable] = {1, 2};
    Plc().Tables[RomInputTable] = Words(2);
    Plc().Tables[RomTable] = {5, 6};
    Start("EtherPlcTnToVF");
  }
};

TEST_F(VFController, CommandsCarryTheirArguments) {
  On("...").Reply("34 12");
  uint32_t mode = 0, status = 0;
  EXPECT_EQ(VFRunModeRead(Unit, &mode), Success);
  EXPECT_EQ(VFRunModeChange(Unit, 1), Success);
  EXPECT_EQ(VFRunModeChange(Unit, 2), UNIT_E_MODE);
  EXPECT_EQ(ROMMarking(Unit), Success);
  EXPECT_EQ(ROMMarkingStatusRead(Unit, &status), Success);
  EXPECT_EQ(Sent(), Like("01 20", "11 20 | 01 00", "11 27", "01 27"));
  EXPECT_EQ(mode, 0x1234u);
  EXPECT_EQ(status, 0x1234u);

  EXPECT_EQ(VFCpuInitial(Unit, 0), Success);
  EXPECT_EQ(VFCpuInitial(Unit, 3), Success);
  At(1).EndCode(0x4100);
  EXPECT_EQ(VFCpuInitial(Unit, 0), MainEnd(0x4100));
  EXPECT_EQ(Sent(), Like("01 2f", "11 2f | 00 00", "11 2f | 03 00", "01 2f"));
}

TEST_F(VFController, ResetStatusAndRomInformationAreTables) {
  uint32_t status = 0, count = 2;
  Words words(2);
  EXPECT_EQ(RemoteResetStatusRead(Unit, &status), Success);
  EXPECT_EQ(status, 2u);
  EXPECT_EQ(ROMMakeInformationRead(Unit, &count, words.data()), Success);
  EXPECT_EQ(ROMMakeInformationWrite(Unit, 2, words.data()), Success);
  EXPECT_EQ(Plc().Tables[RomInputTable], Words({5, 6}));
}

TEST_F(VFController, TheLogTableFillsMoreThanItReports) {
  const Words log = Plc().Tables[LogTable];
  On("01 28");
  uint32_t size = 0;
  EXPECT_EQ(SystemLogDataRead(Unit, 3, &size, nullptr), UNIT_E_MODE);
  EXPECT_EQ(SystemLogDataRead(Unit, SYSTEM_LOG_WORDS, &size, nullptr), Success);
  EXPECT_EQ(SentCodes(), "01 28");
  ASSERT_EQ(size, 2136u);

  Words image(size / 2), expected(32, 0xFFFF);
  expected[0] = 0x0040;
  expected.insert(expected.end(), log.begin(), log.begin() + 6);
  expected.insert(expected.end(), log.begin(), log.end());
  EXPECT_EQ(SystemLogDataRead(Unit, SYSTEM_LOG_WORDS, &size, image.data()), Success);
  EXPECT_EQ(size, 2124u);
  EXPECT_EQ(image, expected);
}

TEST_F(VFController, TheLogFileIsTakenOverAndAlwaysGivenBack) {
  Plc().Drives.Put(0, "VFSYSLOG.VLG", Hex("'log!' 00*6"));
  Expect("18 30 | 00 00").EndCode(0x42AD);
  Expect("18 30 | 00 80");
  Expect("18 31");
  ByteVector log(4);
  uint32_t size = 0;
  EXPECT_EQ(SystemLogDataRead(Unit, SYSTEM_LOG_FILE, &size, log.data()), Success);
  EXPECT_EQ(log, Like("'log!'"));

  Plc().Drives.Remove(0, "VFSYSLOG.VLG");
  Expect("18 30 | 00 00");
  Expect("18 31").EndCode(0x4100);
  EXPECT_EQ(SystemLogDataRead(Unit, SYSTEM_LOG_FILE, &size, log.data()), MainEnd(0x41C5));
}

// A begin that the controller answered is ended, also when a cancel came with its answer; one left unanswered is not.
TEST_F(VFController, ACancelledLogFileIsGivenBackOnceTaken) {
  Plc().Drives.Put(0, "VFSYSLOG.VLG", Hex("'log!' 00*6"));
  const auto cancel = [this] { RequestCancel(Unit, 1); };
  const struct {
    bool Held, Answered;
    const char* Sent;
  } cases[] = {{false, true, "18 30, 18 31"},
               {true, true, "18 30, 18 30, 18 31"},
               {false, false, "18 30"},
               {true, false, "18 30, 18 30"}};
  for (const auto& [held, answered, sent] : cases) {
    SCOPED_TRACE(sent);
    Forget();
    if (held) Expect("18 30 | 00 00").EndCode(0x42AD);
    auto& begin = Expect("18 30 ...").Run(cancel);
    if (!answered) begin.Silence();
    ByteVector log(4);
    uint32_t size = 0;
    EXPECT_EQ(SystemLogDataRead(Unit, SYSTEM_LOG_FILE, &size, log.data()), UNIT_E_CANCELLED);
    EXPECT_EQ(SentCodes(), sent);
    RequestCancel(Unit, 0);
  }
}

}  // namespace
}  // namespace ztunit::test

#include "programs_test.h"

namespace ztunit::test {
namespace {

using SfcDebug = ProgramsTest;

TEST_F(SfcDebug, EachCommandCarriesItsModeFirst) {
  StartWithProgram(MainRoute);
  const uint16_t blocks[] = {1, 319};
  const SfcStepBreak breaks[] = {{319, 511, 255}};
  EXPECT_EQ(SfcBlockRun(Unit, 65535, 1), Success);
  EXPECT_EQ(SfcBlockEnd(Unit, 319, 3), Success);
  for (const auto operation : {SfcStepRun, SfcOneStepRun, SfcStepEnd, SfcStepReset}) {
    EXPECT_EQ(operation(Unit, 7, 511, 3), Success);
  }
  EXPECT_EQ(SfcBlockBreakRegist(Unit, 3, 2, blocks), Success);
  EXPECT_EQ(SfcStepBreakRegist(Unit, 1, 1, breaks), Success);
  EXPECT_EQ(SfcStepBreakRegist(Unit, 0, 0, nullptr), Success);
  EXPECT_EQ(Sent(), Like("09 08 | 01 00 ff ff", "09 0b | 03 00 3f 01", "09 09 | 03 00 07 00 ff 01",
                         "09 0a | 03 00 07 00 ff 01", "09 0c | 03 00 07 00 ff 01", "09 0d | 03 00 07 00 ff 01",
                         "09 06 | 03 00 02 00 01 00 3f 01", "09 07 | 01 00 01 00 3f 01 ff 01 ff 00", "09 07 | 00*4"));
}

TEST_F(SfcDebug, BadArgumentsSendNothing) {
  Start(CompatRoute);
  const uint16_t blocks[] = {1, 320};
  const SfcStepBreak breaks[] = {{0, 512, 1}, {0, 0, 0}, {0, 0, 256}};
  EXPECT_EQ(SfcBlockRun(Unit, 320, 2), UNIT_E_MODE);
  EXPECT_EQ(SfcBlockEnd(Unit, 65535, 1), UNIT_E_SFC_BLOCK);
  EXPECT_EQ(SfcStepRun(Unit, -1, 512, 1), UNIT_E_SFC_BLOCK);
  EXPECT_EQ(SfcStepRun(Unit, 0, 512, 1), UNIT_E_SFC_STEP);
  EXPECT_EQ(SfcBlockBreakRegist(Unit, 4, 65, blocks), UNIT_E_MODE);
  EXPECT_EQ(SfcBlockBreakRegist(Unit, 1, 65, blocks), UNIT_E_SIZE);
  EXPECT_EQ(SfcBlockBreakRegist(Unit, 1, 2, blocks), UNIT_E_SFC_BLOCK);
  EXPECT_EQ(SfcStepBreakRegist(Unit, 1, 1, breaks), UNIT_E_SFC_STEP);
  EXPECT_EQ(SfcStepBreakRegist(Unit, 1, 1, breaks + 1), UNIT_E_SFC_BREAK_COUNT);
  EXPECT_EQ(SfcStepBreakRegist(Unit, 1, 1, breaks + 2), UNIT_E_SFC_BREAK_COUNT);
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(SfcDebug, TheStatusItemsAreReadWhereTheTableSaysAndWithinTheirRoom) {
  // Three items, which lie in table 100.
  Plc().Tables[19] = {1, 0, 0, 0, 3, 0, 1, 100, 2, 0, 0, 100, 322, 0, 3, 100, 3, 0};
  Plc().Tables[100] = {10, 11, 12, 13, 14, 15};
  Start(MainRoute);
  Words first(2), third(3);
  const auto read = [&](uint32_t select) {
    return SfcDebugStatusRead(Unit, select, first.data(), nullptr, third.data(), nullptr, nullptr, nullptr, nullptr);
  };
  StatusInitialize(Unit, 0);
  EXPECT_EQ(read(0x85), Success);
  EXPECT_EQ(first, (Words{11, 12}));
  EXPECT_EQ(third, (Words{13, 14, 15}));
  EXPECT_EQ(Progress(), 100u);

  EXPECT_EQ(read(0x80), UNIT_E_SFC_DEBUG);
  EXPECT_EQ(read(0x08), UNIT_E_SFC_DEBUG);
  EXPECT_EQ(read(0x02), UNIT_E_REPLY_INVALID);
  Plc().Tables[19][0] = 0;
  EXPECT_EQ(read(0x01), UNIT_E_SFC_DEBUG);
}

}  // namespace
}  // namespace ztunit::test

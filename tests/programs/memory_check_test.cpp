// The look into the program memory that some CPUs need before a change.
#include "programs_test.h"

namespace ztunit::test {
namespace {

constexpr uint32_t Marker = 0x800F05D0, Harmful = 0x80000000 + 2958;

class MemoryCheck : public ProgramsTest {
 protected:
  // The simulated directory puts every file at cluster 0xEEEE.
  void StartAs(uint16_t model, const std::string& serial, uint32_t clusterSize, uint16_t cpuNumber = 1) {
    Reset();
    Plc().Identity.CpuType = model;
    Plc().Devices.Set("SD395", {cpuNumber});
    StartWithProgram(MainRoute);
    On("17 02 ...").Reply("");
    On("0b 05 | 02 01" + Le16(cpuNumber == 1 ? 1344 : 21 * (cpuNumber - 2)) + "15 00 00 00")
        .Reply("00*26 '" + serial + "' 00*11");
    On("05 02 ...").Reply([this, clusterSize](const Command& command) {
      Fields fields(command);
      const uint32_t offset = fields.U32() - 0x2000000 - 0xEEEC * clusterSize;
      if (offset > Main().Data.size()) return Refusal(0x4100);
      return Answer{.Data = Fields(Main().Data).Skip(offset).Bytes(fields.U16())};
    });
  }

  void StepSet(uint32_t step, uint32_t value) { StoreU32(Main().Data, standin::FirstStepOffset + 4 * step, value); }
};

TEST_F(MemoryCheck, OnlyCertainModelsAndSerialNumbersAreChecked) {
  const struct {
    uint16_t Model;
    const char* Serial;
    uint32_t ClusterSize;  // 0 for no check
    uint16_t CpuNumber = 1;
  } cases[] = {{0x41, "04121", 4096}, {0x41, "04122", 512, 4}, {0x49, "07032", 1024},
               {0x4C, "21111", 2048}, {0x4C, "21112", 0},      {0x4B, "06060", 0},
               {0x45, "05000", 0},    {0x41, "0500 ", 0},      {0x41, "05000", 0, 5}};
  for (const auto& row : cases) {
    StartAs(row.Model, row.Serial, row.ClusterSize, row.CpuNumber);
    StepSet(11, Marker);
    StepSet(13, Harmful);
    EXPECT_EQ(Change(), row.ClusterSize != 0 ? UNIT_E_LINE_CPU_ERROR : Success) << row.Model << " " << row.Serial;
  }
}

TEST_F(MemoryCheck, OnlyAHarmfulInstructionBehindTheMarkerStopsTheChange) {
  const struct {
    uint32_t MarkerAt, At, Value;
    bool Stops;
  } cases[] = {{10, 12, Harmful, true},       {10, 13, Harmful + 72, true}, {10, 14, Harmful, false},
               {11, 12, Harmful, false},      {11, 14, Harmful, true},      {11, 13, Harmful - 1, false},
               {11, 13, Harmful + 73, false}, {11, 13, 2958, false},        {9, 12, Harmful, false}};
  StartAs(0x4D, "05000", 512);
  for (const auto& row : cases) {
    ProgramPut(40);
    StepSet(row.MarkerAt, Marker);
    StepSet(row.At, row.Value);
    EXPECT_EQ(Change(), row.Stops ? UNIT_E_LINE_CPU_ERROR : Success) << "row " << &row - cases;
    EXPECT_EQ(SentOf({"17"}).empty(), row.Stops);
  }
}

TEST_F(MemoryCheck, ALabelIsConvertedAndOnlyALineFaultInThatStopsTheChange) {
  StartAs(0x4D, "05000", 512);
  On("0a 01 | 00*10").Reply("00*6" + Le32(100));
  StepSet(100 + 0x55, Marker);
  StepSet(102 + 0x55, Harmful);
  EXPECT_EQ(Change(1, 1, 0, 0x80001234), UNIT_E_LINE_CPU_ERROR);
  EXPECT_EQ(SentOf({"0a", "0b 03"}),
            Like("0a 03 | 01 00", "0b 03 | 1d 00 04 00 0e 00 | 00 00 01 00" + Padded + "01 00 01 00 34 12 03 00 ff*4",
                 "0a 01 | 00*10", "0a 03 | 00 00"));

  Expect("0b 03 | 1d ...").EndCode(0x4100);
  EXPECT_EQ(Change(1, 1, 0, 0x40001234), Success);
  EXPECT_EQ(SentOf({"0a", "05"}), Like("0a 03 | 01 00", "0a 03 | 00 00"));

  Expect("0a 01 ...").Silence();
  EXPECT_EQ(Change(1, 1, 0, 0x40001234), UNIT_E_LINE_TIMEOUT);
}

TEST_F(MemoryCheck, OfSeveralBlocksTheLastInTheProgramCounts) {
  StartAs(0x4D, "05000", 512);
  RunWriteBlock blocks[] = {Blocks[1], Blocks[0]};
  StepSet(20, Marker);
  StepSet(21, Harmful);
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, blocks, 1, 1, 0), UNIT_E_LINE_CPU_ERROR);

  blocks[0].BlockNumber = 1;
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, blocks, 1, 1, 0), UNIT_E_SFC_VALUE);

  // Blocks that shorten the program are not looked into.
  blocks[0].NewSteps = 0;
  EXPECT_EQ(ProgramBlockRunWrite2(Unit, 0, "MAIN", 2, blocks, 1, 1, 0), Success);
}

}  // namespace
}  // namespace ztunit::test

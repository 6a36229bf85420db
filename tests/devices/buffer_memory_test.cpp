#include "devices/devices_test.h"

namespace ztunit::test {
namespace {

class BufferMemory : public DevicesTest {
 protected:
  // Units 0 to 3 have the layout of their number, 4 is excluded and 5 is of the CPU class. CPU 2 is present. A
  // described buffer has a basic part of 0x5000 bytes and 0x7000 in all.
  void StartWithUnits(std::string_view route) {
    Reset();
    Start(route);
    On("06 ...").Reply([](const Command& command) { return Answer{0, SomeBytes(Fields(command).Skip(6).U16())}; });
    On("16 ...");
    On("0b 05 | 01 01 10 00 c0 00 00 00")
        .Reply(
            "00 00 00 20 00 40 00 60 00 60 00 70 00*116 | 00 10 00*6 00 20 00*118 | 00 00 01 00 02 00 03 00 04 00 05 "
            "00 ff*116");
    On("06 01 | 00 00 08 00 00 00 04 00").Reply("00 ff ff 00");
    On("06 01 | 01 00 42 00 00 00 02 00").Reply("02 ff");
    On("06 01 | ?? ?? 00*4 18 00").Reply("00*4 fc 27 00 00 00*12 00 10 00 00");
  }

  ByteVector buffer_ = ByteVector(32);
};

TEST_F(BufferMemory, ARangeMustLieWithinWhatTheUnitReports) {
  StartWithUnits("EtherPlcTnToVn");
  const struct {
    uint32_t Io;
    int32_t Address;
    Result Answer;
  } cases[] = {
      {0, 0x3FE0, Success},
      {0, 0x3FE2, UNIT_E_SIZE},
      {0, 0x4000, UNIT_E_ADDRESS},
      {1, 32736, Success},
      {1, 32738, UNIT_E_SIZE},
      {2, 0x6FE0, Success},
      {2, 0x6FE2, UNIT_E_SIZE},
      {3, 0x7FFFFFDE, Success},
      {3, 0x7FFFFFE0, UNIT_E_SIZE},
      {3, 3, UNIT_E_ADDRESS},
      {4, 0x20, UNIT_E_MODULE_NUMBER},
      {5, 0x20, UNIT_E_MODULE_NUMBER},
      {0x3E1, 0x6FE0, Success},
      {0x3E2, 0x20, UNIT_E_MODULE_NUMBER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpecialUnitDataRead(Unit, c.Io, c.Address, 16, buffer_.data()), c.Answer) << c.Io << ' ' << c.Address;
    EXPECT_EQ(SpecialUnitDataWrite(Unit, c.Io, c.Address, 16, buffer_.data()), c.Answer) << c.Io << ' ' << c.Address;
  }
}

TEST_F(BufferMemory, ATransferChangesCommandsWhereTheExtendedPartBegins) {
  StartWithUnits("EtherPlcTnToVnHK");
  Expect("06 01 | 02 00 00*4 18 00").Reply("00*4 fc 27 00 00 00*12 00 10 00 00");
  Expect("06 01 | 02 00 fc 4f 00 00 04 00").Reply("'abcd'");
  Expect("06 02 | 02 00 00 00 00 00 02 00").Reply("'ef'");
  EXPECT_EQ(SpecialUnitDataRead(Unit, 2, 0x4FFC, 3, buffer_.data()), Success);
  Expect("16 01 | 02 00 fe 4f 00 00 02 00 'ab'");
  Expect("16 02 | 02 00 00 00 00 00 04 00 'cdef'").EndCode(0x4031);
  StatusInitialize(Unit, 0);
  EXPECT_EQ(SpecialUnitDataWrite(Unit, 2, 0x4FFE, 3, buffer_.data()), MainEnd(0x4031));
  EXPECT_EQ(Progress(), 50u);
}

TEST_F(BufferMemory, TheFamiliesReachACpusWindowAndOnlyTheTSeriesUnitsOfTheCpuClass) {
  StartWithUnits("EtherPlcTnToVnHK");
  EXPECT_EQ(SpecialUnitDataRead(Unit, 5, 0x20, 1, buffer_.data()), UNIT_E_MODULE_NUMBER);
  StartWithUnits("EtherPlcTn");
  EXPECT_EQ(SpecialUnitDataRead(Unit, 5, 0x20, 1, buffer_.data()), Success);

  On("04 05 | ab f8 00 00 e0 03").Reply("10 00 00 00");
  Forget();
  Expect("06 02 | e0 03 30 0e 00 00 10 00").Reply("00*16");
  EXPECT_EQ(SpecialUnitDataRead(Unit, 0x3E0, 0x5E30, 8, buffer_.data()), Success);
  EXPECT_EQ(Cpu().Calls.Take(), Lines{"DeviceSizeCheckConvert U3e0\\G10008"});
  EXPECT_EQ(SpecialUnitDataRead(Unit, 0x3E0, 0x5E30, 9, buffer_.data()), UNIT_E_SIZE);
  EXPECT_EQ(SpecialUnitDataRead(Unit, 0x3E0, 0x5E40, 1, buffer_.data()), UNIT_E_ADDRESS);
}

TEST_F(BufferMemory, TheCompatibleLayerAsksNothingFirstAndTakesOddAddresses) {
  Start("EtherPlcTnToVnY");
  ByteVector bytes(962);
  Expect("06 01 | 20 00 03 00 00 00 c0 03").Reply("ff ff 01*960");
  Expect("06 01 | 20 00 c3 03 00 00 02 00").Reply("ff ff 'ab'");
  EXPECT_EQ(SpecialUnitDataRead(Unit, 0x20, 3, 481, bytes.data()), Success);
  EXPECT_EQ(bytes, Like("01*960 'ab'"));
  EXPECT_EQ(SpecialUnitDataWrite(Unit, 0x20, 0, 0x40000000, bytes.data()), UNIT_E_SIZE);
}

}  // namespace
}  // namespace ztunit::test

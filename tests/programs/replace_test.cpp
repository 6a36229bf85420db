// A whole program written into a running controller.
#include "programs_test.h"

namespace ztunit::test {
namespace {

using ProgramReplace = ProgramsTest;

const ByteVector Program = ProgramImage(New);

TEST_F(ProgramReplace, ARunningControllerNeedsMode3AndGetsATemporaryFile) {
  Supports(0, 0x400);
  StartWithProgram(MainRoute);
  EXPECT_EQ(WholeWrite(Program, 0, 1), UNIT_E_CPU_RUNNING);
  EXPECT_EQ(SentCodes(), "04 01");

  Drives().Put(0, "MAIN.$$$", Old);
  Expect("17 13 | 00 00 00 00 0a 00 'MAIN.$$$' 00 00");
  Expect("17 14 | 00 00");
  EXPECT_EQ(WholeWrite(Program, 2), Success);
  EXPECT_EQ(SentCodes(),
            "04 01, 17 13, 18 05, 18 2f, 18 22, 18 2f, 18 27, 18 29, 18 26, 18 2a, 18 11, 18 10, 18 2e, 18 22, 17 14");
  EXPECT_EQ(Main().Data, ProgramImage(New, 8));

  EXPECT_EQ(WholeWrite(Program, 0, 3, "OTHER"), Success);
  EXPECT_EQ(SentOf({"18 23", "18 2e", "18 22"}), Like("18 23 | ... 'OTHER.VPG' ... 'OTHER.$$$' 00"));

  Plc().Devices.Set("SD203", {2});
  EXPECT_EQ(WholeWrite(Program, 2, 1), Success);
  EXPECT_EQ(SentCodes(), "04 01, 18 11, 18 10, 18 27, 18 11, 18 10, 18 29, 18 26, 18 2a");
}

TEST_F(ProgramReplace, WithoutRoomOnDrive0TheTemporaryFileGoesToACard) {
  const struct {
    const char* What;
    std::function<void()> Arrange;
    int Drive;  // -1 for none
  } cases[] = {
      {"drive 1", [] {}, 1},
      {"drive 0 refuses", [&] { Drives().FreeSize[0] = 9000, On("18 2f | 00*6 ...").EndCode(0x41CF); }, 1},
      {"drive 1 too small", [&] { Drives().FreeSize[1] = 4085; }, -1},
      {"drive 1 absent", [&] { On("18 05 | 00*4 01 00").EndCode(0x4100); }, 2},
      {"drive 2 a ROM", [&] { On("18 05 | 00*4 01 00").EndCode(0x4100), Plc().Tables[DriveTable][1] = 0x30; }, -1},
      {"a new program", [&] { Drives().Remove(0, "MAIN.VPG"); }, -1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.What);
    Reset();
    StartWithProgram(MainRoute);
    Drives().FreeSize[0] = 4085;
    row.Arrange();
    EXPECT_EQ(WholeWrite(Program, 1000), row.Drive < 0 ? UNIT_E_NO_DRIVE : Success);
    const Lines installing{"18 2d | 00*6" + Le32(4086) + Counted,
                           "18 2e | ..." + Counted + "00*4" + Le16(row.Drive) + "0a 00 'MAIN.$$$' 00 00"};
    EXPECT_EQ(SentOf({"18 2d", "18 2e"}), Like(row.Drive < 0 ? Lines{} : installing));
  }
}

TEST_F(ProgramReplace, SignalStatesGoIntoTheTemporaryFile) {
  const auto write = [&](uint32_t signalMode, uint32_t flag) {
    return ProgramWriteSignal(Unit, 0, "MAIN", Program.size(), Program.data(), 0, -1, 0, 3, signalMode, 2, New.data(),
                              flag, 27);
  };
  StartWithProgram(MainRoute);
  EXPECT_EQ(write(3, 1), UNIT_E_REMOTE_OPTION2);
  EXPECT_EQ(write(2, 1), UNIT_E_CPU_FUNCTION);
  EXPECT_EQ(write(2, 0), Success);
  EXPECT_EQ(SentOf({"17", "18 33"}), Like());

  Supports(0, 0x200);
  StartWithProgram(MainRoute);
  On("18 33 ...").Reply("04 00");
  EXPECT_EQ(write(2, 1), Success);
  EXPECT_EQ(SentOf({"17", "18 33"}),
            Like("17 13 | ... 'MAIN.###' 00 00", "18 33 | 01 01 00*4 04 00 1b 00 a1 a2 a3 a4", "17 14 | 00 00"));
  Drives().FreeSize[0] = 0;
  EXPECT_EQ(write(2, 1), UNIT_E_DRIVE_SPACE);
}

TEST_F(ProgramReplace, ATSeriesTargetTakesTheProgramThroughATable) {
  StartWithProgram(TnRoute);
  EXPECT_EQ(WholeWrite(Program, 0), UNIT_E_CPU_FUNCTION);

  Supports(0x4000, 0x200);
  StartWithProgram(TnRoute);
  // The table takes words, and the last byte would be lost.
  ByteVector odd = Program;
  odd.push_back(0xA5);
  EXPECT_EQ(WholeWrite(odd, 0), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "04 01");
  EXPECT_EQ(WholeWrite(ProgramImage(New, 0, Hex("03 03 00")), 0), UNIT_E_CPU_FUNCTION);
  EXPECT_EQ(WholeWrite(Program, 0, 3, "OTHER"), UNIT_E_PROGRAM_FILE);
  Drives().FreeSize[0] = 3;
  EXPECT_EQ(WholeWrite(Main().Data, 1), UNIT_E_NO_DRIVE);
  Forget();

  EXPECT_EQ(ProgramWriteSignal(Unit, 0, "MAIN", Program.size(), Program.data(), 0, -1, 500, 3, 2, 2, New.data(), 1, 27),
            Success);
  EXPECT_EQ(SentOf({"17", "18 2a"}),
            Like("17 15 | 00*4 00 00 00 00" + Counted,
                 "17 16 | 38 00 00 00" + Le32(14) + Le16(960) + Le32(2094) + Le32(4) + ToHex(Program) + " ...",
                 "17 16 | 38 00 00 00" + Le32(974) + Le16(89) + "00*174 a1 a2 a3 a4", "17 17 |" + Le32(521),
                 "18 2a | ?? ?? 00 00"));
}

TEST_F(ProgramReplace, AV0KTargetIsNotSentTheReserveUnlessTheFooterLiesInIt) {
  StartWithProgram("EtherPlcTnToV0K");
  EXPECT_EQ(WholeWrite(ProgramImage(New, 0, Hex("04 07 00 00")), 100), Success);
  EXPECT_EQ(SentOf({"18 29"}), Like("18 29 | ?? ?? 00*4 56 00 ...", "18 29 | ?? ??" + Le32(486) + "0a 00 ..."));

  ByteVector program = ProgramImage(New, 0, Hex("04 07 00 40"));
  Append(program, Hex("'FOOTER' 06 00"));
  EXPECT_EQ(WholeWrite(program, 100), Success);
  ByteVector read;
  EXPECT_EQ(ReadSteps({}, -1, read), Success);
  EXPECT_EQ(read, program);
  EXPECT_EQ(Drives().Find(0, "MAIN.$$$"), nullptr);
}

}  // namespace
}  // namespace ztunit::test

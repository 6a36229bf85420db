#pragma once

#include <functional>

#include "files/files_test.h"

namespace ztunit::test {

using standin::ProgramImage, standin::StoredFile;

// The program that the tests start from, and its name in the two forms that commands carry.
inline const ByteVector Steps = SomeBytes(4 * 600);
inline const std::string Padded = " 'MAIN    VPG ' ", Counted = " 0a 00 'MAIN.VPG' 00 00 ";

inline ByteVector StepsAt(size_t first, size_t count) {
  return {Steps.begin() + 4 * first, Steps.begin() + 4 * (first + count)};
}

// Those steps, with `count` of them replaced by `others`.
inline ByteVector StepsWith(size_t first, size_t count, const ByteVector& others) {
  ByteVector steps = StepsAt(0, first);
  Append(steps, others);
  Append(steps, StepsAt(first + count, 600 - first - count));
  return steps;
}

inline const ByteVector Old = StepsAt(10, 1), New = Hex("a1 a2 a3 a4 b1 b2 b3 b4");
inline const RunWriteBlock Blocks[] = {{0, 0, 0, 20, 0x11, Old.data(), 1, New.data(), 2},
                                       {0, 0, 0, 10, 0x22, New.data(), 2, Old.data(), 1}};

class ProgramsTest : public FilesTest {
 protected:
  static constexpr uint16_t BootTable = 23, DriveTable = 20, BlockTable = 40, BlockFormatTable = 47;

  // A running controller with MAIN, whose SFC block 7 is steps 100 to 149. It accepts the commands that it does not
  // simulate.
  void StartWithProgram(std::string_view route, size_t room = 40) {
    Plc().Tables[BootTable] = Words(12);
    Plc().Tables[DriveTable] = Words(20);
    Plc().Tables[BlockTable] = {0x0A57, 0, 64, 1024};
    Start(route);
    On("...");
    ProgramPut(room);
  }

  void ProgramPut(size_t room) {
    Drives() = {};
    Drives().Put(0, "MAIN.VPG", ProgramImage(Steps, room));
    Drives().Put(0, "YOKT.VMB", ByteVector(200));
    Plc().Programs = {.Blocks = {{7, {100, 50}}}};
  }

  // The controller boots MAIN from this drive.
  void BootFrom(char drive) {
    Plc().Tables[BootTable] = {1, 3, 0, 0x4150, 0x4152, 0x204D, 0x2020, 0x5056, 0x2041, 0, 0, 0};
    Drives().Put(3, "PARAM.VPA", Hex(std::string("00*69 02 '2MAIN2   .VPG' 00*5 '") + drive + "MAIN    .VPG' 00*5"));
    Drives().Put(drive - '0', "MAIN.VPG", ProgramImage(Steps));
  }

  // The support words that OpenInitial reads.
  void Supports(uint16_t first, uint16_t third, uint16_t fourth = 0) {
    Words& words = Plc().Tables[WorkTables::Support];
    words[3] = first;
    words[5] = third;
    words[6] = fourth;
  }

  StoredFile& Main() const { return *Drives().Find(0, "MAIN.VPG"); }

  // Replaces step 10 by two others.
  Result Change(uint32_t mode = 1, uint32_t noCopy = 1, int32_t enlargement = 500, uint32_t address = 10) {
    return ProgramRunWrite3(Unit, 0, "MAIN", Old.data(), address, 1, New.data(), 2, 0x55, 0, 0, mode, noCopy,
                            enlargement);
  }

  Result WholeWrite(const ByteVector& data, int32_t reserveSteps, uint32_t mode = 3, const char* name = "MAIN") {
    return ProgramWrite2(Unit, 0, name, data.size(), data.data(), 0, -1, reserveSteps, mode);
  }

  // As a host reads: the size first, then into exactly that much memory.
  Result ReadSteps(ProgramStepRecord position, int32_t steps, ByteVector& data) {
    uint32_t size = 0;
    ZT_TRY(SfcProgramRead(Unit, 0, "MAIN", &size, nullptr, position, steps));
    data.assign(size, 0);
    ZT_TRY(SfcProgramRead(Unit, 0, "MAIN", &size, data.data(), position, steps));
    EXPECT_EQ(size, data.size());
    return Success;
  }

  // The commands since the last look that begin with one of these codes.
  Lines SentOf(std::initializer_list<std::string_view> codes) const {
    Lines lines;
    for (const std::string& line : Sent()) {
      for (const std::string_view code : codes) {
        if (line.starts_with(code)) lines.push_back(line);
      }
    }
    return lines;
  }
};

}  // namespace ztunit::test

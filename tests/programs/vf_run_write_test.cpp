// Changes to the running program of a VF controller, which carry the CRC of the file that they leave.
#include "programs_test.h"

namespace ztunit::test {
namespace {

const ByteVector Unchanged = ProgramImage(Steps), Changed = ProgramImage(StepsWith(10, 1, New));

// The CRC in the trailer of a file of `fileSize` bytes with these contents.
std::string CrcOf(ByteVector file, size_t fileSize) {
  file.resize(fileSize - 6);
  Append(file, Hex("00 80"));
  uint32_t crc = 0;
  for (const uint8_t byte : file) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
  }
  return Le32(crc);
}

class VFRunWrites : public ProgramsTest {
 protected:
  static constexpr uint32_t FileSize = 2518;

  VFRunWrites() {
    StartWithProgram("EtherPlcTnToVF");
    On("18 34 ...").Reply("c0 c1 c2 c3");
  }

  Result Change(uint32_t mode, int32_t enlargement, int32_t enlargedSize = Unchanged.size(), uint32_t noCopy = 1) {
    return ProgramRunWriteVF(Unit, 0, "MAIN", Old.data(), 10, 1, New.data(), 2, 0x55, 0, 0, mode, noCopy, enlargement,
                             Unchanged.data(), enlargedSize, Changed.data(), Changed.size());
  }

  // The controller finds no room for the first try, and enlarges the file by three steps when asked.
  void ExpectEnlargement(const std::string& commit = "17 02", uint32_t steps = 3) {
    const uint32_t size = FileSize + 4 * steps;
    Expect(commit + " ...").EndCode(0x408A);
    Expect("18 35 | 00*6" + Le32(size) + Counted + CrcOf(Unchanged, size)).Run([this, size] {
      Main().Data.resize(size);
    });
  }
};

TEST_F(VFRunWrites, TheCrcIsStagedBehindTheChange) {
  EXPECT_EQ(Change(1, 0), Success);
  EXPECT_EQ(SentOf({"01 01", "17", "0b 03"}),
            Like("17 01 ...", "0b 03 | 19 00 0d 00 ...", "0b 03 | 19 00 0f 00 ...",
                 "0b 03 | 19 00 13 00 02 00" + CrcOf(Changed, FileSize), "17 02 ..."));

  // Contents that leave no room for the trailer count as a longer file.
  const ByteVector tooLong = SomeBytes(FileSize - 3);
  EXPECT_EQ(ProgramRandomRunWriteVF(Unit, 0, "MAIN", 32, Steps.data(), tooLong.data(), tooLong.size()), Success);
  EXPECT_EQ(SentOf({"17", "0b 03"}), Like("17 03 ...", "0b 03 | 1e 00 0d 00 60 01 ...",
                                          "0b 03 | 1e 00 6d 01 02 00" + CrcOf(tooLong, FileSize + 3), "17 04 ..."));
  EXPECT_TRUE(Drives().Idle());
}

TEST_F(VFRunWrites, TheBlockFileHoldsTheCrcAndEndsInItsOwn) {
  EXPECT_EQ(ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 1, 1, 0, nullptr, 0, Changed.data(), Changed.size()),
            Success);
  const std::string image = "1e 00 14 00 32 00 04 00 36 00 08 00 00*4 3e 00 04 00 00*4 01 00 " +
                            ("00*6 14 00 00 00 11 00 00 00 01 00 02 00 " + ToHex(Old)) + " " + ToHex(New) +
                            CrcOf(Changed, FileSize);
  EXPECT_EQ(Drives().Contents(0, "YOKT.VMB"), Like("00*6 " + image + " 00 80" + CrcOf(Hex(image), 66) + "00*128"));
}

TEST_F(VFRunWrites, TheSecondTryCarriesTheCrcOfTheEnlargedFile) {
  BootFrom('1');
  ExpectEnlargement();
  EXPECT_EQ(Change(3, 3, Unchanged.size(), 0), Success);
  EXPECT_EQ(SentOf({"0b 03 | 19 00 13", "18 2c", "18 24"}),
            Like("0b 03 | ..." + CrcOf(Changed, FileSize), "0b 03 | ..." + CrcOf(Changed, FileSize + 12),
                 "18 2c | 00*4 01 00" + Le32(FileSize + 12) + Counted, "18 24 ..."));
}

TEST_F(VFRunWrites, TheSecondBlockFileHoldsTheCrcOfTheEnlargedFile) {
  ExpectEnlargement("17 12");
  EXPECT_EQ(ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 3, 1, 3, Unchanged.data(), Unchanged.size(),
                                   Changed.data(), Changed.size()),
            Success);
  EXPECT_EQ(SentOf({"17 11"}), Like("17 11 | 00*4 01 ...", "17 11 | 00*4 00 ...", "17 11 | 00*4 01 ..."));
  EXPECT_EQ(Drives().Contents(0, "YOKT.VMB"), Like("... " + ToHex(New) + CrcOf(Changed, FileSize + 12) + "00 80 ..."));
}

TEST_F(VFRunWrites, AFailedSecondTryGivesTheFileItsOldSizeAndCrcBack) {
  // The change is refused, or the search for the enlarged size that goes before it. An enlargement by nothing has
  // still given the file another CRC.
  const auto blockChange = [&](int32_t enlargement) {
    return ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 3, 1, enlargement, Unchanged.data(), Unchanged.size(),
                                  Changed.data(), Changed.size());
  };
  for (const bool blocks : {false, true}) {
    for (const uint32_t steps : {3, 0}) {
      for (const bool begun : {true, false}) {
        SCOPED_TRACE(testing::Message() << "blocks " << blocks << ", steps " << steps << ", begun " << begun);
        ProgramPut(40);
        const std::string commit = blocks ? "17 12" : "17 02";
        ExpectEnlargement(commit, steps);
        Expect((begun ? commit : "18 11") + " ...").EndCode(0x4100);
        Expect("18 35 | 00*6" + Le32(FileSize) + Counted + "c0 c1 c2 c3");
        EXPECT_EQ(blocks ? blockChange(steps) : Change(3, steps), MainEnd(0x4100));
        EXPECT_EQ(Main().Date, StoredFile::OldDate);
        EXPECT_TRUE(Drives().Idle());
        EXPECT_EQ(TakeFaults(), Lines());
      }
    }
  }
}

TEST_F(VFRunWrites, AnEnlargementIsGivenBackWhenACancelCutsTheSecondTryShort) {
  // The cancel comes as the controller enlarges the file, or as it opens the enlarged one.
  bool duringOpen = false;
  int opens = 0;
  const auto cancel = [this] { RequestCancel(Unit, 1); };
  On("18 27 | 00*4 00 01 00 00" + Counted).Run([&] {
    if (duringOpen && ++opens == 2) cancel();
  });
  for (const bool blocks : {false, true}) {
    for (const bool open : {false, true}) {
      SCOPED_TRACE(testing::Message() << "blocks " << blocks << ", during the open " << open);
      duringOpen = open;
      opens = 0;
      ProgramPut(40);
      const uint32_t size = FileSize + 12;
      Expect(std::string(blocks ? "17 12" : "17 02") + " ...").EndCode(0x408A);
      Expect("18 35 | 00*6" + Le32(size) + Counted + CrcOf(Unchanged, size)).Run([&] {
        Main().Data.resize(size);
        if (!open) cancel();
      });
      Expect("18 35 | 00*6" + Le32(FileSize) + Counted + "c0 c1 c2 c3").Run([this] { Main().Data.resize(FileSize); });
      const Result result = blocks ? ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 3, 1, 3, Unchanged.data(),
                                                            Unchanged.size(), Changed.data(), Changed.size())
                                   : Change(3, 3);
      EXPECT_EQ(result, UNIT_E_CANCELLED);
      EXPECT_EQ(Main().Data.size(), FileSize);
      EXPECT_EQ(Main().Date, StoredFile::OldDate);
      EXPECT_TRUE(Drives().Idle());
      EXPECT_EQ(TakeFaults(), Lines());
      RequestCancel(Unit, 0);
    }
  }
}

TEST_F(VFRunWrites, TheRandomFormLearnsItsCrcBeforeItBegins) {
  Expect("18 11 ...");
  Expect("18 11 ...").EndCode(0x4100);
  EXPECT_EQ(ProgramRandomRunWriteVF(Unit, 0, "MAIN", 1, Steps.data(), Changed.data(), Changed.size()), MainEnd(0x4100));
  EXPECT_EQ(SentOf({"17", "0b 03"}), Like());
  EXPECT_TRUE(Drives().Idle());
}

TEST_F(VFRunWrites, ContentsThatCannotBeTheFilesAreRefused) {
  EXPECT_EQ(Change(3, 3, -1), UNIT_E_SIZE);
  EXPECT_EQ(ProgramRandomRunWriteVF(Unit, 0, "MAIN", 1, Steps.data(), Changed.data(), -1), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "");
  EXPECT_EQ(ProgramBlockRunWriteVF(Unit, 0, "MAIN", 1, Blocks, 1, 1, 0, nullptr, 0, Changed.data(), -1), UNIT_E_SIZE);

  // One step more still leaves the program two bytes too long for a trailer.
  ProgramPut(0);
  EXPECT_EQ(Change(3, 1), UNIT_E_SIZE);
  EXPECT_EQ(SentOf({"18 35"}), Like());
  EXPECT_TRUE(Drives().Idle());
}

}  // namespace
}  // namespace ztunit::test

// The header block and the trailer of T-series, VnHK and VnZ files.
#include "files_test.h"

namespace ztunit::test {
namespace {

using CheckedFiles = FilesTest;

// A header opens with its own length in two bytes, here 0x40 or 64. Entries follow, each starting
// with its length and a second byte; the one that matters in these tests is 04 07 with two bytes
// of marks. These 13 bytes hold no such entry, only ff where it can go.
constexpr const char* Parameters = "40 00 ff*5 'DATA..'";
// The first four ff have become the entry, with its marks clear, and the fifth is left. What is
// read back therefore differs from what was written, even when nothing went wrong.
constexpr const char* ParametersRead = "40 00 04 07 00 00 ff 'DATA..'";
// In the second byte of the marks 0x80 announces a trailer and 0x40 a footer. Three zeros bring
// the 13 bytes to 16, a multiple of four, and the trailer adds eight: the footer's length, two
// bytes that add up to ff (e0 + 1f), and the CRC.
constexpr const char* ParametersStored = "40 00 04 07 00 80 ff 'DATA..' | 00*3 | 00 00 e0 1f ae 99 60 e6";
// Head, lengths, count, one step and a footer; the file holds four zeros more before the footer.
constexpr const char* VnZProgram =
    "40 00 04 07 00 40 ff*58 | 04 00 aa aa | 06 00 bb*4 | 01 00 00 00 'STEP' 'abc' 05 00";

// Each row is written through the driver, compared with what the drive then holds, and read back
// by both read calls. In the two rows with a long entry the block has no room: 2 + 0x3b ends at 61
// and leaves three bytes of the 64 for a block of four, and after 2 + 0x3c a block at 62 would run
// past the header. Such files are stored as they came.
TEST_F(CheckedFiles, WhatIsStoredAndWhatComesBack) {
  // These eight bytes are a multiple of four already, so the trailer follows at once, without
  // zeros between.
  const char* marked = "40 00 04 07 00 00 ff 01";
  const char* markedStored = "40 00 04 07 00 80 ff 01 | 00 00 00 ff 00*4";
  // The footer is 'foot' and its own length, six bytes in all. The Tn route keeps them, fills 14
  // bytes up to 16 and repeats the length in the trailer. The VnHK route stores the length in the
  // trailer alone, so 12 bytes and the trailer make 20.
  const char* footer = "40 00 04 07 00 40 ff 'b' 'foot' 06 00";
  const struct {
    const char* Route;
    const char* Name;
    uint32_t Type;
    const char* Written;
    // A row that gives only Written expects the file to be stored and read back unchanged.
    const char* Stored = Written;
    const char* Back = Written;
  } rows[] = {
      {TnRoute, "A.VPA", 2, Parameters, ParametersStored, ParametersRead},
      {VnHKRoute, "A.VPA", 2, Parameters, ParametersStored, ParametersRead},
      {VnZRoute, "A.VDI", 5, Parameters, ParametersStored, ParametersRead},
      {TnRoute, "A.VDI", 5, Parameters},
      {MainRoute, "A.VPA", 2, Parameters},
      // A block of its own gets a trailer without a CRC.
      {TnRoute, "A.VPG", 1, marked, markedStored},
      {VnHKRoute, "a.dat", 10, marked, markedStored},
      {TnRoute, "A.VDF", 10, marked, markedStored},
      {VnHKRoute, "A.VDF", 10, marked},
      {TnRoute, "A.VTR", 11, markedStored},
      {TnRoute, "A.VPG", 1, footer, "40 00 04 07 00 c0 ff 'b' 'foot' 06 00 | 00 00 | 06 00 50 af 00*4"},
      {VnHKRoute, "A.VPG", 1, footer, "40 00 04 07 00 c0 ff 'b' 'foot' | 06 00 00 ff 00*4"},
      // No header, or no room in it for the block.
      {TnRoute, "A.VPA", 2, "'no header at all'"},
      {TnRoute, "A.VPA", 2, "40 00 ff ff ff"},
      {TnRoute, "A.VPA", 2, "40 00 3b 01 'x'*57 ff*3 'payload'"},
      {TnRoute, "A.VPG", 1, "40 00 3c 01 'x'*58 04 07 00 80 'beyond the header'"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    Reset();
    Start(row.Route);
    const ByteVector data = Hex(row.Written);
    ASSERT_EQ(Write(1, row.Name, row.Type, data), Success);
    // The driver sets marks in what it stores, but must not set them in the caller's buffer.
    EXPECT_EQ(data, Like(row.Written));
    EXPECT_EQ(Drives().Contents(1, row.Name), Like(row.Stored));

    ByteVector first, second;
    EXPECT_EQ(Read(1, row.Name, row.Type, first), Success);
    EXPECT_EQ(Read2(1, row.Name, row.Type, second), Success);
    EXPECT_EQ(first, Like(row.Back));
    EXPECT_EQ(second, Like(row.Back));
  }
}

TEST_F(CheckedFiles, DamageIsFound) {
  ByteVector flipped = Hex(ParametersStored);
  // Offset 9 is the T of 'DATA..'. The trailer still looks right, so only the CRC can tell.
  flipped[9] ^= 1;
  // The other rows have no usable trailer. In one, 00 and fe do not add up to ff. Seven bytes
  // cannot hold a trailer of eight. In the last, 70 and 8f do add up, but the final eight of ten
  // bytes begin at offset 2, on top of the very block that announces them.
  const std::pair<ByteVector, Result> rows[] = {
      {flipped, UNIT_E_FILE_CRC},
      {Hex("40 00 04 07 00 80 ff 01 | 00 00 00 fe 00*4"), UNIT_E_REPLY_INVALID},
      {Hex("40 00 04 07 00 80 ff"), UNIT_E_REPLY_INVALID},
      {Hex("40 00 04 07 70 8f 00*4"), UNIT_E_REPLY_INVALID},
  };
  for (const char* route : {TnRoute, VnHKRoute}) {
    Reset();
    Start(route);
    for (const auto& [stored, expected] : rows) {
      Drives().Put(0, "A.VPA", stored);
      ByteVector data;
      EXPECT_EQ(Read(0, "A", 2, data), expected) << route << ' ' << ToHex(stored);
      // After a CRC error the size is known, 24 stored bytes less the trailer and three zeros, but
      // the 13 bytes of the buffer are still zero: damaged data is not handed out. With an
      // unusable trailer there is not even a size.
      EXPECT_EQ(data, ByteVector(expected == UNIT_E_FILE_CRC ? 13 : 0));
      EXPECT_EQ(Read2(0, "A", 2, data), expected) << route << ' ' << ToHex(stored);
    }
    // A read that fails must close its file as well.
    EXPECT_TRUE(Drives().Idle());
  }
}

// A part lies within the data as the family's readers see it, and the file ends as if all of that data had been
// written: with its mark, the CRC, and a footer's length in the trailer.
TEST_F(CheckedFiles, APartOrAHeaderKeepsTheTrailerRight) {
  const char* marked = "40 00 04 07 00 00 ff 01";
  const char* footer = "40 00 04 07 00 40 ff 'b' 'foot' 06 00";
  // Marks the rows that go through CommonHeaderWrite, which takes no offset. When the expected
  // data is built, std::max turns the -1 into 0, the start of the file.
  constexpr int32_t Header = -1;
  const struct {
    const char* Route;
    const char* Name;
    uint32_t Type;
    const char* Written;
    // Counts within the data as it is read, without filling zeros or trailer. Of 13 bytes, two at
    // offset 11 just fit, two at 12 are one too many, and 13 itself is no longer an address.
    int32_t Offset;
    // On the VnHK route a part can reach into the trailer. Of 'XYZ' 04 at offset 9, three bytes
    // are the last of the stored data, and the 04 at 12 is the low byte of the footer's length,
    // which is stored only in the trailer.
    const char* Part;
    Result Expected = Success;
  } rows[] = {
      {TnRoute, "A.VPA", 2, Parameters, 8, "'xy'"},
      {TnRoute, "A.VPA", 2, Parameters, 11, "'xy'"},
      {TnRoute, "A.VPA", 2, Parameters, 12, "'xy'", UNIT_E_SIZE},
      {TnRoute, "A.VPA", 2, Parameters, 13, "'x'", UNIT_E_ADDRESS},
      {TnRoute, "A.VPA", 2, Parameters, 8, "", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, Parameters, 0, "40 00 04 07 00 00 ff 'D'"},
      {VnZRoute, "A.VDI", 5, Parameters, 7, "'XY'"},
      {TnRoute, "A.VPG", 1, marked, 7, "'z'"},
      {TnRoute, "A.VPA", 2, footer, 12, "05 00"},
      {TnRoute, "A.VPA", 2, footer, 12, "05 00 00", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, footer, 12, "05 00"},
      {VnHKRoute, "A.VPA", 2, footer, 9, "'XYZ' 04"},
      {VnHKRoute, "A.VPA", 2, footer, 13, "00 00", UNIT_E_SIZE},
      {TnRoute, "A.VPA", 2, Parameters, Header, "40 00 04 07 00 00 ff 'dat'"},
      {TnRoute, "A.VPA", 2, Parameters, Header, "40 00 04 07 00 00 ff 'DATA..' 00", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, footer, Header, "40 00 04 07 00 40 ff 'B' 'FOOT' 05 00"},
      {VnZRoute, "A.VDI", 5, Parameters, Header, "40"},
      // The marks stay where they are, and whether the data ends in a footer as it is.
      {TnRoute, "A.VPA", 2, Parameters, Header, "41", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, Parameters, Header, "40 00 02 03 04 07 00 00 ff", UNIT_E_SIZE},
      {TnRoute, "A.VPA", 2, Parameters, 3, "08", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, Parameters, 5, "40", UNIT_E_SIZE},
      {TnRoute, "A.VPA", 2, footer, 4, "00 00", UNIT_E_SIZE},
      {VnHKRoute, "A.VPA", 2, footer, Header, "40 00 04 07 00 00", UNIT_E_SIZE},
      {TnRoute, "A.VPG", 1, marked, 5, "40", UNIT_E_SIZE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    Reset();
    Start(row.Route);
    ASSERT_EQ(Write(1, row.Name, row.Type, Hex(row.Written)), Success);
    ByteVector expected;
    // The model starts from what the driver returns, not from Written, because the driver may have
    // put its block in place of the ff bytes.
    ASSERT_EQ(Read(1, row.Name, row.Type, expected), Success);
    Forget();

    const ByteVector part = Hex(row.Part);
    const Result result = row.Offset == Header
                              ? CommonHeaderWrite(Unit, 1, row.Name, row.Type, part.size(), part.data())
                              : FilePartsWrite(Unit, 1, row.Name, row.Type, row.Offset, part.size(), part.data());
    EXPECT_EQ(result, row.Expected);
    // 18 29 is the request that writes. It must go out for an accepted part, and must not for a
    // refused one, so a refusal leaves the file untouched.
    EXPECT_EQ(SentCodes().find("18 29") == std::string::npos, result != Success);
    if (result == Success) std::copy(part.begin(), part.end(), expected.begin() + std::max(row.Offset, 0));
    EXPECT_TRUE(Drives().Idle());

    ByteVector first, second;
    EXPECT_EQ(Read(1, row.Name, row.Type, first), Success);
    EXPECT_EQ(Read2(1, row.Name, row.Type, second), Success);
    EXPECT_EQ(first, expected);
    EXPECT_EQ(second, expected);
    // Taken before the next write replaces the file. Writing the changed data as a whole must give
    // the same bytes, so the zeros, the marks and the trailer are compared too, which the reads do
    // not show.
    const ByteVector stored = Drives().Contents(1, row.Name);
    ASSERT_EQ(Write(1, row.Name, row.Type, expected), Success);
    EXPECT_EQ(stored, Drives().Contents(1, row.Name));
  }

  // Nothing is written to a file whose trailer cannot be found.
  Reset();
  Start(TnRoute);
  // The first file announces a trailer and is too short for one; in the second the check bytes 00
  // and fe do not add up to ff.
  for (const char* stored : {"40 00 04 07 00 80 ff", "40 00 04 07 00 80 ff 01 | 00 00 00 fe 00*4"}) {
    Drives().Put(0, "A.VPA", Hex(stored));
    EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 2, 0, 1, "x"), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", 2, 1, "x"), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(SentCodes().find("18 29"), std::string::npos);
    EXPECT_EQ(Drives().Contents(0, "A.VPA"), Hex(stored));
    EXPECT_TRUE(Drives().Idle());
  }
}

// A write that answers 0 leaves a file that reads, wherever the readers check the trailer. A VF target has a trailer of
// its own.
TEST_F(CheckedFiles, OnEveryRouteAFileReadsAfterAPartOrHeaderWrite) {
  for (const std::string_view route : AllRoutes()) {
    if (route.ends_with("VF")) continue;
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    // Put goes past the driver, so each route starts from the same file with a valid trailer,
    // whether or not its own writes would add one.
    Drives().Put(0, "A.VPA", Hex(ParametersStored));
    ByteVector data;
    // A route may refuse the part, and then there is nothing to check. If it accepts, the old CRC
    // no longer fits the data, and the reads fail unless the trailer was renewed.
    if (FilePartsWrite(Unit, 0, "A", 2, 8, 2, "xy") == Success) {
      EXPECT_EQ(Read(0, "A", 2, data), Success);
      EXPECT_EQ(Read2(0, "A", 2, data), Success);
    }
    // '@' is 0x40, the byte that is there already, so the header keeps its length.
    if (CommonHeaderWrite(Unit, 0, "A", 2, 1, "@") == Success) {
      EXPECT_EQ(Read(0, "A", 2, data), Success);
      EXPECT_EQ(Read2(0, "A", 2, data), Success);
    }
  }
}

// Whatever of the part or of the trailer went out is put back after a refusal, a time-out or a cancel, so that the file
// reads as it did; only the stamp and the close come after both.
TEST_F(CheckedFiles, AWriteThatStopsPartwayLeavesTheFileAsItWas) {
  const ByteVector written = Hex("40 00 04 07 00 40 ff 'b' 'foot' 06 00"), program = Hex(VnZProgram);
  // The requests that each of the rows begins with. In these lists 18 27 opens, 18 28 reads, 18 29
  // writes, 18 26 stamps and 18 2a closes.
  const std::string read = "18 11, 18 10, 18 27, 18 28, 18 28, ";
  const struct {
    const char* Route;
    uint32_t Type;
    int32_t Offset;  // -1: the header
    const char* Part;
    // The file is read and closed before it is opened again for writing. Two 18 29 are the part
    // and the trailer. The VnHK row needs only one, since the footer's length it changes lies in
    // the trailer itself.
    std::string Codes;
  } rows[] = {
      {TnRoute, 2, 8, "'xy'", read + "18 28, 18 2a, 18 27, 18 29, 18 29, 18 26, 18 2a"},
      {VnHKRoute, 2, 12, "05 00", read + "18 2a, 18 27, 18 29, 18 26, 18 2a"},
      {VnZRoute, 2, -1, "40 00 04 07 00 40 'B'", read + "18 28, 18 2a, 18 27, 18 29, 18 29, 18 26, 18 2a"},
      {VnZRoute, 1, 66, "'Z'", read + "18 28, 18 28, 18 28, 18 2a, 18 27, 18 29, 18 29, 18 26, 18 2a"},
  };
  enum Fault { Refusal, Silence, Cancel };
  for (const auto& row : rows) {
    Reset();
    Start(row.Route);
    const ByteVector part = Hex(row.Part);
    const auto write = [&] {
      return row.Offset < 0 ? CommonHeaderWrite(Unit, 0, "A", row.Type, part.size(), part.data())
                            : FilePartsWrite(Unit, 0, "A", row.Type, row.Offset, part.size(), part.data());
    };
    const char* name = row.Type == FILE_TYPE_VPG ? "A.VPG" : "A.VPA";
    ASSERT_EQ(row.Type == FILE_TYPE_VPG ? ProgramWrite(Unit, 0, "A", program.size(), program.data(), 0, -1, 1)
                                        : Write(0, "A", row.Type, written),
              Success);
    const ByteVector before = Drives().Contents(0, name);
    Forget();
    // An undisturbed run comes first. It fixes the order of the requests, on which the numbers
    // below depend, and shows what the finished file looks like.
    ASSERT_EQ(write(), Success);
    ASSERT_EQ(SentCodes(), row.Codes);
    const ByteVector after = Drives().Contents(0, name);

    // Each code takes seven characters with its comma and space, and the last has neither, hence
    // the + 1. Twelve requests make 82 characters, and 82 / 7 + 1 is 12; a stamp found at 70 is
    // request 11.
    const size_t requests = row.Codes.size() / 7 + 1, stamp = row.Codes.rfind("18 26") / 7 + 1;
    for (size_t n = 1; n <= requests; ++n) {
      for (const Fault fault : {Refusal, Silence, Cancel}) {
        SCOPED_TRACE(testing::Message() << row.Route << ", fault " << fault << " at request " << n);
        // Every fault gets fresh drives, since a file may still be open after the round before.
        Drives() = {};
        Drives().Put(0, name, before);
        Forget();
        if (fault == Refusal) At(n).EndCode(0x4100);
        if (fault == Silence) At(n).Silence();
        if (fault == Cancel) CancelAt(n);
        EXPECT_EQ(write(), fault == Refusal   ? MainEnd(0x4100)
                           : fault == Silence ? UNIT_E_LINE_TIMEOUT
                                              : UNIT_E_CANCELLED);
        RequestCancel(Unit, 0);
        // Before the stamp, a failure must leave the old contents. From the stamp on, part and
        // trailer are both complete, so the new contents stay although the call reports an error.
        EXPECT_EQ(Drives().Contents(0, name), n < stamp ? before : after);
        // The date must be the old one too, unless just the final close failed; by then the stamp
        // has been carried out.
        if (n < requests) {
          EXPECT_EQ(Drives().Find(0, name)->Date, standin::StoredFile::OldDate);
        }
        // When a close is itself refused or unanswered, the file remains open on the drive. The
        // substring is the code of request n: for n = 7 it starts at 42, which in the first row is
        // the 18 2a between reading and writing.
        EXPECT_EQ(Drives().Idle(), fault == Cancel || row.Codes.substr(7 * (n - 1), 5) != "18 2a");
      }
    }
  }
}

// Of a part that takes several requests, what is put back ends with the request that failed: the rest never went out.
TEST_F(CheckedFiles, OnlyWhatWentOutIsPutBack) {
  Start(TnRoute);
  // Large enough that a part of 5000 bytes at offset 100 lies within the data and takes more than
  // one request.
  ByteVector data(6000, 0x11);
  const ByteVector head = Hex("40 00 04 07 00 00 ff");
  std::copy(head.begin(), head.end(), data.begin());
  ASSERT_EQ(Write(0, "A", 2, data), Success);
  const ByteVector before = Drives().Contents(0, "A.VPA"), part(5000, 0x22);
  Forget();
  ASSERT_EQ(FilePartsWrite(Unit, 0, "A", 2, 100, part.size(), part.data()), Success);
  const std::string codes = SentCodes();
  const size_t first = codes.find("18 29") / 7 + 1, requests = codes.size() / 7 + 1;
  // With the first write as request 8 and 13 requests in all, 8 to 10 would be pieces, 11 the
  // trailer, 12 the stamp and 13 the close: 13 - 8 - 2 = 3.
  const size_t pieces = requests - first - 2;  // less the trailer, the stamp and the close
  ASSERT_GT(pieces, 1u);

  for (size_t failed = 1; failed <= pieces; ++failed) {
    SCOPED_TRACE(failed);
    Drives().Put(0, "A.VPA", before);
    Forget();
    At(first + failed - 1).EndCode(0x4100);
    EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 2, 100, part.size(), part.data()), MainEnd(0x4100));
    std::string putBack;
    // The refused piece counts as gone out, so there are as many restoring writes as attempted
    // ones.
    for (size_t i = 0; i < failed; ++i) putBack += "18 29, ";
    // The text is cut right after the refused request, so it must hold the restoring writes, the
    // stamp and the close, and nothing else.
    EXPECT_EQ(SentCodes().substr(7 * (first + failed - 1)), putBack + "18 26, 18 2a");
    EXPECT_EQ(Drives().Contents(0, "A.VPA"), before);
    EXPECT_TRUE(Drives().Idle());
  }
}

TEST_F(CheckedFiles, AFooterLongerThanTheDataIsRefusedBeforeTheOpen) {
  Start(VnHKRoute);
  // The last two bytes claim a footer of seven. In eight bytes it would begin at offset 1, inside
  // the header whose mark announces it.
  EXPECT_EQ(Write(1, "A", 1, Hex("40 00 04 07 00 40 07 00")), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "18 11");
}

TEST_F(CheckedFiles, AVnHKReaderDropsTwoBytesEvenWithoutATrailer) {
  Start(VnHKRoute);
  // Put stores the file without a trailer and with clear marks. Ten bytes are stored and eight
  // come back.
  Drives().Put(0, "A.VPG", Hex("40 00 04 07 00 00 'abcd'"));
  ByteVector data;
  EXPECT_EQ(Read(0, "A", 1, data), Success);
  EXPECT_EQ(data, Like("40 00 04 07 00 00 'ab'"));
}

TEST_F(CheckedFiles, TheFooterIsReadByItself) {
  Start(TnRoute);
  const struct {
    const char* Stored;
    // Also the size passed in. The failing rows expect it back unchanged and the buffer still
    // zero, hence 00*3 and 00*11. The footer of 0x0b bytes is refused although the room would do,
    // because the file has only ten. Without the 0x40 mark the final 04 00 is plain data, and the
    // footer is empty.
    uint32_t Room;
    Result Expected;
    const char* Footer;
  } rows[] = {
      {"40 00 04 07 00 c0 ff 'b' 'foot' 06 00 00 00 06 00 50 af 00*4", 6, Success, "'foot' 06 00"},
      {"40 00 04 07 00 40 'ab' 04 00", 9, Success, "'ab' 04 00"},
      {"40 00 04 07 00 40 'ab' 04 00", 3, UNIT_E_SIZE, "00*3"},
      {"40 00 04 07 00 40 'ab' 0b 00", 11, UNIT_E_REPLY_INVALID, "00*11"},
      {"40 00 04 07 00 00 'ab' 04 00", 9, Success, ""},
      {"", 9, Success, ""},
  };
  for (const auto& row : rows) {
    Drives().Put(0, "A.VPG", Hex(row.Stored));
    ByteVector footer(row.Room);
    uint32_t size = row.Room;
    EXPECT_EQ(CommonFooterRead(Unit, 0, "A", 1, &size, footer.data()), row.Expected) << row.Stored;
    footer.resize(size);
    EXPECT_EQ(footer, Hex(row.Footer)) << row.Stored;
  }
}

TEST_F(CheckedFiles, AVnZTargetMayWantItsSecondReadMode) {
  // Every word gets the bit, so the test does not depend on which one the driver looks at.
  Plc().Tables[WorkTables::Support] = Words(Plc().Tables[WorkTables::Support].size(), 0x4000);
  Start(VnZRoute);
  Drives().Put(0, "A.VTR", SomeBytes(4));
  Drives().Put(0, "A.VDI", SomeBytes(4));
  ByteVector data;
  // The sixth byte of the open request tells the two modes apart, 02 or 00. Read and Read2 differ
  // for a VTR file, while Read2 uses 02 for a VDI file.
  Expect("18 27 | 00*4 00 02 ...");
  EXPECT_EQ(Read(0, "A", FILE_TYPE_VTR, data), Success);
  Expect("18 27 | 00*4 00 00 ...");
  EXPECT_EQ(Read2(0, "A", FILE_TYPE_VTR, data), Success);
  Expect("18 27 | 00*4 00 02 ...");
  EXPECT_EQ(Read2(0, "A", FILE_TYPE_VDI, data), Success);

  // A program is opened that way for its size only.
  Drives().Put(0, "A.VPG", standin::ProgramImage(SomeBytes(4)));
  uint32_t size = 0;
  Expect("18 27 | 00*4 00 02 ...");
  EXPECT_EQ(ProgramRead(Unit, 0, "A", &size, nullptr, 0, -1), Success);
  data.resize(size);
  Expect("18 27 | 00*4 00 00 ...");
  EXPECT_EQ(ProgramRead(Unit, 0, "A", &size, data.data(), 0, -1), Success);
}

TEST_F(CheckedFiles, TheCrcOfAVnZProgramLeavesOutItsSteps) {
  // Builds the written and the stored form from the same head, lengths and step, so that they
  // differ just in the marks and in what follows the step.
  const auto program = [](std::string marks, std::string end) {
    return Hex("40 00 04 07 00 " + marks + " ff*58 | 04 00 aa aa | 06 00 bb*4 | 01 00 00 00 'STEP' " + end);
  };
  const std::pair<ByteVector, ByteVector> rows[] = {
      {program("00", ""), program("80", "00*4 | 00 00 | 00 00 d0 2f d8 97 eb be")},
      {program("40", "'abc' 05 00"), program("c0", "00*4 'abc' 05 00 | 00 | 05 00 c0 3f 60 ff 7d 31")},
  };
  // The header takes 64 bytes, so 66 is the first aa behind the length at 64. Adding the four
  // bytes there, the six after them and the count gives 64 + 4 + 6 + 4 = 78, the S of 'STEP'.
  constexpr size_t InHead = 66, InSteps = 78;
  Start(VnZRoute);
  for (const auto& [written, stored] : rows) {
    ASSERT_EQ(ProgramWrite(Unit, 1, "A", written.size(), written.data(), 0, -1, 1), Success);
    EXPECT_EQ(Drives().Contents(1, "A.VPG"), stored);

    ByteVector read(written.size());
    // Damages a copy under another name, so that each flip starts from the intact file.
    const auto readWithFlipAt = [&](size_t at) {
      ByteVector flipped = Drives().Contents(1, "A.VPG");
      flipped[at] ^= 1;
      Drives().Put(1, "B.VPG", flipped);
      uint32_t size = 0;
      return ProgramRead(Unit, 1, "B", &size, read.data(), 0, -1);
    };
    EXPECT_EQ(readWithFlipAt(InHead), UNIT_E_FILE_CRC);
    // The byte just before the eight of the trailer is a filling zero: the CRC covers the filling
    // as well.
    EXPECT_EQ(readWithFlipAt(stored.size() - 9), UNIT_E_FILE_CRC);
    EXPECT_EQ(readWithFlipAt(InSteps), Success);
    // The changed step was delivered as it stood. Undoing the flip must give the written program,
    // which also shows that nothing else differed.
    read[InSteps] ^= 1;
    EXPECT_EQ(read, written);
  }

  // The lengths of the head point outside the data.
  const ByteVector cut = Hex("40 00 04 07 00 00 ff*58 | 00 01 aa aa");
  EXPECT_EQ(ProgramWrite(Unit, 1, "C", cut.size(), cut.data(), 0, -1, 0), UNIT_E_SIZE);
  EXPECT_EQ(Drives().Find(1, "C.VPG"), nullptr);
}

// Its part writes keep that CRC, which does not move with the steps. What the CRC covers stays where it is.
TEST_F(CheckedFiles, APartOfAVnZProgramKeepsItsOwnCrc) {
  const ByteVector program = Hex(VnZProgram);
  constexpr int32_t Header = -1, Moved = -1;
  const struct {
    int32_t Offset;  // in the file, where the footer lies 4 bytes further on
    // The step ends at 82 and four zeros follow in the file, so 86 there is 82 in the program.
    // Moved stands for a refusal: these rows would change the header's length, one of the two
    // lengths behind it, the footer's length at 89, or the footer mark.
    int32_t InProgram;
    const char* Part;
  } rows[] = {
      {78, 78, "'Z'"},  {66, 66, "'Z'"},   {70, 70, "'Z'"},   {86, 82, "'xyz'"}, {Header, 0, "40 00 04 07 00 40 'hd'"},
      {0, Moved, "41"}, {64, Moved, "05"}, {68, Moved, "07"}, {89, Moved, "06"}, {Header, Moved, "40 00 04 07 00 00"},
  };
  Start(VnZRoute);
  for (const auto& row : rows) {
    SCOPED_TRACE(&row - rows);
    ASSERT_EQ(ProgramWrite(Unit, 1, "A", program.size(), program.data(), 0, -1, 1), Success);
    const ByteVector part = Hex(row.Part);
    const Result result = row.Offset == Header
                              ? CommonHeaderWrite(Unit, 1, "A", FILE_TYPE_VPG, part.size(), part.data())
                              : FilePartsWrite(Unit, 1, "A", FILE_TYPE_VPG, row.Offset, part.size(), part.data());
    EXPECT_EQ(result, row.InProgram == Moved ? UNIT_E_SIZE : Success);
    ByteVector expected = program;
    if (result == Success) std::copy(part.begin(), part.end(), expected.begin() + row.InProgram);

    ByteVector read(program.size());
    uint32_t size = 0;
    EXPECT_EQ(ProgramRead(Unit, 1, "A", &size, read.data(), 0, -1), Success);
    EXPECT_EQ(read, expected);
    // A whole write of the expected program serves as the measure for the trailer, and for a
    // refused part it shows that the file is unchanged.
    ASSERT_EQ(ProgramWrite(Unit, 1, "B", expected.size(), expected.data(), 0, -1, 1), Success);
    EXPECT_EQ(Drives().Contents(1, "A.VPG"), Drives().Contents(1, "B.VPG"));
  }
}

}  // namespace
}  // namespace ztunit::test

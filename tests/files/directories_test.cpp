#include "files_test.h"

namespace ztunit::test {
namespace {

class Directories : public FilesTest {
 protected:
  // The short name "LONGNA~1VPG" has the checksum 0x64.
  static std::string Entry(const std::string& name = "LONGNA~1VPG") {
    return " '" + name + "' 20 00*10 11 22 33 44 ee ee 05 00 00 00 'd'*32 ";
  }

  static std::string LongEntry(uint8_t order, std::u16string text, uint8_t checksum = 0x64) {
    if (text.size() < 13) text += u'\0';
    text.resize(13, 0xFFFF);
    return " " + ToHex(&order, 1) + " " + ToHex(&text[0], 10) + " 0f 00 " + ToHex(&checksum, 1) + " " +
           ToHex(&text[5], 12) + " 00 00 " + ToHex(&text[11], 4) + " ";
  }

  // Takes the list over as a host does.
  Result List(const char* path) {
    int32_t count = 0;
    FileListEntry* list = nullptr;
    const Result result = FileListRead(Unit, 2, path, &count, &list);
    EXPECT_TRUE(result == Success || list == nullptr);
    Entries.assign(list, list + count);
    LongNames.clear();
    for (const FileListEntry& entry : Entries) {
      LongNames.emplace_back();
      for (const uint16_t* at = entry.LongName; at && *at; ++at) LongNames.back() += static_cast<char>(*at);
      HostFree(entry.LongName);
    }
    HostFree(list);
    return result;
  }

  std::vector<FileListEntry> Entries;
  Lines LongNames;
};

TEST_F(Directories, AListRunsOnAcrossRepliesUntilTheControllerRefuses) {
  Start(TnRoute);
  Expect("18 1d | 00*4 02 00 01 00 00 00 1d 00 06 00 '\\LOG' 00 00")
      .Reply("02 00 04 00 00 00" + Entry("..         ") + LongEntry(0x42, u"g"));
  Expect("18 1d | 00*4 02 00 05 00 00 00 ...").Reply("02 00 09 00 00 00" + LongEntry(1, u"Long name .vp") + Entry());
  Expect("18 1d | 00*4 02 00 0a 00 00 00 ...").EndCode(0x4080);
  RequestCancel(Unit, 1);
  ASSERT_EQ(List("\\LOG"), Success);

  ASSERT_EQ(LongNames, (Lines{"", "Long name .vpg"}));
  EXPECT_EQ(ToHex(&Entries[0], 15), Like("0a 00 '..' ' '*10 00"));
  EXPECT_EQ(ToHex(&Entries[1], 15), Like("01 00 'LONGNA~1.VPG' 00"));
  EXPECT_EQ(ToHex(&Entries[1].Attribute, 42), Like("20 11 22 33 44 05 00 00 00 'd'*32 00"));
}

TEST_F(Directories, ABrokenLongNameIsDroppedAndItsFileStillListed) {
  Start(TnRoute);
  const std::pair<int, std::string> rows[] = {
      {1, LongEntry(0x41, u"other file", 0x00)},
      {2, LongEntry(0x41, u"a") + LongEntry(3, u"b")},
      {2, LongEntry(0x42, u"a") + LongEntry(1, u"b", 0x00)},
      {2, LongEntry(0x41, u"a") + LongEntry(0, u"b")},
      {1, LongEntry(0x01, u"never opened")},
      {1, LongEntry(0x40, u"number 0")},
      {2, LongEntry(0x41, u"a") + LongEntry(0x7F, u"number 63")},
  };
  for (const auto& [count, longEntries] : rows) {
    Expect("18 1d | 00*4 02 00 01 00 00 00 1d 00 00 00").Reply(Le16(count + 1) + Le32(3) + longEntries + Entry());
    Expect("18 1d ...").Reply("00 00 00*4");
    EXPECT_EQ(List("\\"), Success);
    EXPECT_EQ(LongNames, Lines{""}) << longEntries;
  }
}

TEST_F(Directories, NoPartOfAListIsHandedOverAfterAFailure) {
  Start(TnRoute);
  On("18 1d ...").Reply("02 00 02 00 00 00" + LongEntry(0x41, u"name") + Entry());
  EXPECT_EQ(List(""), UNIT_E_REPLY_INVALID);  // it never moves on
  At(2).Reply("02 00 09 00 00 00" + Entry());
  EXPECT_EQ(List(""), UNIT_E_REPLY_INVALID);
  At(2).EndCode(0x4100);
  EXPECT_EQ(List(""), MainEnd(0x4100));
  CancelAt(1);
  EXPECT_EQ(List(""), UNIT_E_CANCELLED);
}

TEST_F(Directories, AFileInADirectoryIsLookedUpThere) {
  Start(TnRoute);
  ASSERT_EQ(Write(2, "\\LOG\\2024\\a long name.v1.txt", FILE_TYPE_AS_NAMED, Hex("'text'")), Success);
  Expect("18 10 | 00*4 02 00 01 00 01 00 0a 00 '\\LOG\\2024' 00");
  ByteVector data;
  EXPECT_EQ(Read(2, "\\LOG\\2024\\a long name.v1.txt", FILE_TYPE_AS_NAMED, data), Success);
  EXPECT_EQ(data, Like("'text'"));
  EXPECT_EQ(FileDelete(Unit, 2, std::string(70000, 'x').c_str(), 1), UNIT_E_SIZE);
}

TEST_F(Directories, APointInADirectoryNameBeginsNoExtension) {
  Start(TnRoute);
  Expect("18 22 | 00*4 02 00 0e 00 '\\V1.0\\ABC.VPG' 00").Reply("");
  EXPECT_EQ(FileDelete(Unit, 2, "\\V1.0\\ABC", FILE_TYPE_VPG), Success);
  Expect("18 12 | 00*4 02 00 0a 00 '\\V1.0\\SUB' 00").Reply("");
  EXPECT_EQ(DirectoryMake(Unit, 2, "\\V1.0\\SUB"), Success);
}

TEST_F(Directories, EachOperationSendsItsCommandWithTheTargetFirst) {
  Start(VnZRoute);
  On("18 ...").Reply("");
  EXPECT_EQ(DirectoryCopy(Unit, 1, "A", 5, ""), UNIT_E_DRIVE);
  EXPECT_EQ(DirectoryMake(Unit, 2, "A"), Success);
  EXPECT_EQ(DirectoryRemove(Unit, 1, "A", 2, "B"), Success);
  EXPECT_EQ(DirectoryCopy(Unit, 1, "A", 2, "B"), Success);
  EXPECT_EQ(DirectoryInformationChange1(Unit, 2, "A", 0x1111, 0x2222, 0x12), Success);
  EXPECT_EQ(DirectoryInformationChange2(Unit, 2, "A", 0x13), Success);
  EXPECT_EQ(DirectoryInformationChange3(Unit, 2, "A", 100, 17, 2, 3, 4, 10), Success);
  EXPECT_EQ(DirectoryDelete(Unit, 2, "A"), Success);
  EXPECT_EQ(DirectoryDeleteFlagSet(Unit, 1), Success);
  EXPECT_EQ(DirectoryDelete(Unit, 2, "A"), Success);
  EXPECT_EQ(DirectoryDeleteCancel(Unit), Success);

  const std::string drive = " | 00*4 02 00 ";
  const std::string a = " 02 00 'A' 00";
  const std::string pair = drive + "02 00 'B' 00 | 00*4 01 00" + a;
  EXPECT_EQ(Sent(), Like("18 12" + drive + a, "18 14" + pair, "18 15 | 00*8" + pair, "18 16" + drive + "12 00" + a,
                         "18 17" + drive + "22 22 11 11" + a, "18 16" + drive + "13 00" + a,
                         "18 17" + drive + "22 50 85 18" + a, "18 13" + drive + a, "18 1e" + drive + a, "18 3b"));
}

}  // namespace
}  // namespace ztunit::test

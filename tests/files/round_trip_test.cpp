// What every form of the file operations has in common.
#include "files_test.h"

namespace ztunit::test {
namespace {

class EveryForm : public FilesTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Start(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Files, EveryForm, ::testing::Values(CompatRoute, MainRoute, TnRoute, VnHKRoute, VnZRoute),
                         [](const auto& row) { return std::string(row.param); });

TEST_P(EveryForm, FilesOfEachKindGoThereAndBack) {
  const std::pair<uint32_t, const char*> kinds[] = {{1, "A.VPG"}, {2, "A.VPA"},  {3, "A.VCD"}, {5, "A.VDI"},
                                                    {9, "A.VFD"}, {10, "A.OLD"}, {11, "A.VTR"}};
  for (const auto& [type, stored] : kinds) {
    for (const size_t size : {3841, 1, 1920}) {
      SCOPED_TRACE(::testing::Message() << stored << " of " << size);
      ByteVector data = SomeBytes(size);
      data[0] = 0;
      StatusInitialize(Unit, 0);
      ASSERT_EQ(Write(1, "a.old", type, data), Success);
      EXPECT_EQ(Progress(), 100u);
      ASSERT_EQ(Drives().Contents(1, stored), data);
      EXPECT_EQ(Drives().Find(1, stored)->Date, Today);
      EXPECT_EQ(Drives().Find(1, stored)->Time, Now);

      ByteVector first, second;
      EXPECT_EQ(Read(1, "a.old", type, first), Success);
      EXPECT_EQ(Read2(1, "a.old", type, second), Success);
      EXPECT_EQ(first, data);
      EXPECT_EQ(second, data);
    }
  }
  EXPECT_TRUE(Drives().Idle());
}

TEST_P(EveryForm, CommentsAndInitialValuesAreFilesOfTheirType) {
  EXPECT_EQ(DeviceCommentWrite(Unit, 1, "A", 2, "co"), Success);
  EXPECT_EQ(DeviceInitialWrite(Unit, 1, "A", 2, "in"), Success);
  EXPECT_EQ(Drives().Contents(1, "A.VCD"), Like("'co'"));
  EXPECT_EQ(Drives().Contents(1, "A.VDI"), Like("'in'"));

  ByteVector both(4);
  uint32_t size = 0;
  EXPECT_EQ(DeviceCommentRead(Unit, 1, "A", &size, &both[0]), Success);
  EXPECT_EQ(DeviceInitialRead(Unit, 1, "A", &size, &both[2]), Success);
  EXPECT_EQ(both, Like("'coin'"));
}

TEST_P(EveryForm, BadArgumentsSendNothing) {
  const struct {
    uint32_t Drive;
    const char* Name;
    uint32_t Type;
    int32_t Size;
    Result Expected;
  } rows[] = {
      {5, "A", 1, 1, UNIT_E_DRIVE},      {0, "A", 0, 1, UNIT_E_FILE_TYPE},
      {0, "A", 14, 1, UNIT_E_FILE_TYPE}, {0, "A.LONG", 10, 1, UNIT_E_FILE_NAME},
      {0, "", 1, 1, UNIT_E_FILE_NAME},   {0, nullptr, 1, 1, UNIT_E_FILE_NAME},
      {0, "A", 1, 0, UNIT_E_SIZE},       {0, "A", 1, -1, UNIT_E_SIZE},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(FileWrite(Unit, row.Drive, row.Name, row.Type, row.Size, "x"), row.Expected) << &row - rows;
  }
  EXPECT_EQ(FileCopy(Unit, 0, "A", 5, "B", 1), UNIT_E_DRIVE);
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 1, -1, 1, "x"), UNIT_E_ADDRESS);
  EXPECT_EQ(SentCodes(), "");
}

TEST_P(EveryForm, PartsStayInsideTheFile) {
  Drives().Put(0, "A.VPG", ByteVector(150, '.'));
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 1, 147, 3, "end"), Success);
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 1, 148, 3, "END"), UNIT_E_SIZE);
  EXPECT_EQ(FilePartsWrite(Unit, 0, "A", 1, 150, 1, "E"), UNIT_E_ADDRESS);
  EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", 1, 3, "\x40\0h"), Success);
  EXPECT_EQ(Drives().Contents(0, "A.VPG"), Like("40 00 'h' '.'*144 'end'"));

  ByteVector part(4);
  uint32_t count = 0;
  EXPECT_EQ(FilePartsRead(Unit, 0, "A", 1, 146, 4, &count, part.data()), Success);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(part, Like("'.end'"));
  EXPECT_EQ(FilePartsRead(Unit, 0, "A", 1, 100, INT32_MAX, &count, part.data()), UNIT_E_SIZE);
  EXPECT_EQ(count, 50u);
  EXPECT_EQ(FilePartsRead(Unit, 0, "A", 1, 149, 0, &count, nullptr), Success);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(FilePartsRead(Unit, 0, "A", 1, 150, 1, &count, part.data()), UNIT_E_ADDRESS);

  ByteVector header(64);
  EXPECT_EQ(CommonHeaderRead(Unit, 0, "A", 1, &count, header.data()), Success);
  EXPECT_EQ(count, 64u);
  EXPECT_EQ(header, Like("40 00 'h' '.'*61"));
  EXPECT_TRUE(Drives().Idle());
}

TEST_P(EveryForm, AFileIsCopiedChangedAndDeleted) {
  Drives().Put(0, "A.VCD", SomeBytes(1000));
  ASSERT_EQ(FileCopy(Unit, 0, "A", 2, "B", 3), Success);
  ASSERT_EQ(Drives().Contents(2, "B.VCD"), SomeBytes(1000));

  const auto entry = [&] {
    const standin::StoredFile& file = *Drives().Find(2, "B.VCD");
    return std::vector<size_t>{file.Date, file.Time, file.Attribute, file.Data.size()};
  };
  EXPECT_EQ(FileInformationChange1(Unit, 2, "B", 3, 0x1111, 0x2222, 0x21, 30), Success);
  EXPECT_EQ(entry(), (std::vector<size_t>{0x2222, 0x1111, 0x21, 30}));
  EXPECT_EQ(FileInformationChange2(Unit, 2, "B", 3, 0x01), Success);
  EXPECT_EQ(FileInformationChange3(Unit, 2, "B", 3, 40), Success);
  EXPECT_EQ(FileInformationChange4(Unit, 2, "B", 3, 2024, 5, 17, 12, 34, 56), Success);
  EXPECT_EQ(entry(), (std::vector<size_t>{0x58B1, 0x645C, 0x01, 40}));

  EXPECT_EQ(FileDelete(Unit, 2, "B", 3), Success);
  EXPECT_EQ(Drives().Find(2, "B.VCD"), nullptr);
  EXPECT_TRUE(Drives().Idle());
}

TEST_P(EveryForm, TheListRunsOverSeveralRequestsAndGapsInTheNumbers) {
  int32_t count = 100;
  std::vector<FileEntry> entries(count);
  EXPECT_EQ(FileList(Unit, 1, &count, entries.data()), Success);
  EXPECT_EQ(count, 0);

  for (size_t file = 0; file < 52; ++file) Drives().Put(1, "F" + std::to_string(file) + ".VPG", ByteVector(file));
  Drives().Remove(1, "F3.VPG");
  Drives().Remove(1, "F31.VPG");
  EXPECT_EQ(FileList(Unit, 1, &count, nullptr), Success);
  EXPECT_EQ(count, 50);

  for (const int32_t room : {10, 100}) {
    entries.assign(std::min(room, 50), {});
    count = room;
    ASSERT_EQ(FileList(Unit, 1, &count, entries.data()), Success);
    ASSERT_EQ(count, std::min(room, 50));
    for (int32_t at = 0; at < count; ++at) EXPECT_EQ(int32_t(entries[at].Size), at + (at >= 3) + (at >= 30));
  }
  const std::string number = GetParam() == std::string(CompatRoute) ? "34 00" : "00 00";
  EXPECT_EQ(ToHex(&entries[49], sizeof(FileEntry)),
            Like(number + " 'F51     VPG' 20 00 08 21 28 33 00 00 00 'F51.VPG' ' '*25"));
}

using KeptData = FilesTest;

TEST_F(KeptData, AFailedFileRead2LeavesNothingToTake) {
  // With a block list, so that the checked forms add a CRC.
  const ByteVector written = Hex("40 00 ff 'kept' 00*6");
  const std::pair<const char*, bool> routes[] = {
      {MainRoute, false}, {TnRoute, true}, {VnHKRoute, true}, {VnZRoute, true}, {"EtherPlcTnToVF", true}};
  for (const auto& [route, checked] : routes) {
    Reset();
    Start(route);
    ASSERT_EQ(Write(1, "A", FILE_TYPE_VPA, written), Success);
    const ByteVector stored = Drives().Contents(1, "A.VPA");
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"absent", [&] { Drives().Remove(1, "A.VPA"); }},
        {"refused", [&] { Expect("18 28 ...").EndCode(0x4100); }},
        {"damaged", [&] { Drives().Find(1, "A.VPA")->Data[6] ^= 1; }},
    };
    for (const auto& [what, fail] : failures) {
      if (!checked && std::string_view(what) == "damaged") continue;
      SCOPED_TRACE(::testing::Message() << route << ", " << what);
      Drives().Put(1, "A.VPA", stored);
      ByteVector kept;
      ASSERT_EQ(Read2(1, "A", FILE_TYPE_VPA, kept), Success);

      fail();
      uint32_t size = 0;
      EXPECT_NE(FileRead2(Unit, 1, "A", FILE_TYPE_VPA, &size, nullptr), Success);
      size = kept.size();
      ByteVector data(size, 0xEE);
      EXPECT_EQ(GetFileReadData(Unit, 1, "A", FILE_TYPE_VPA, &size, data.data()), Success);
      EXPECT_EQ(data, ByteVector(kept.size(), 0xEE));
    }
    EXPECT_TRUE(Drives().Idle());
  }
}

}  // namespace
}  // namespace ztunit::test

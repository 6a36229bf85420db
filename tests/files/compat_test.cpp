// The compatible layer's files, drives and keywords on the wire.
#include "files_test.h"

namespace ztunit::test {
namespace {

using CompatFiles = FilesTest;

TEST_F(CompatFiles, AWriteArrangesAFullDriveAndTakesOverAStaleLock) {
  Start(CompatRoute);
  // The keyword goes out with its last pair of digits first, 34 12, in front of the drive's
  // number.
  ASSERT_EQ(KeywordSetting(Unit, 4, 2, "1234"), Success);
  // The second request is the creation. This code makes the driver arrange the drive with 12 07
  // and create the file again.
  At(2).EndCode(0x4029);
  // The fifth request is the lock. This code makes the driver release the lock that is there and
  // take it anew, before any data is sent.
  At(5).EndCode(0x4025);
  EXPECT_EQ(Write(2, "main.old", FILE_TYPE_VPG, Hex("'abc'")), Success);

  const std::string drive = "01 00 34 12 02 00 ";
  // Eight characters of name and three of extension, filled up with blanks. The name is put in
  // capitals, and the extension comes from the file type, so "main.old" becomes MAIN VPG.
  const std::string file = "01 00 'MAIN    VPG ' ";
  const std::string create = "12 02 | " + drive + "00*4 'MAIN    VPG ' 03 00 00 00 01 00";
  const std::string lock = "08 08 | 01 00 02 00 " + file;
  const std::string release = "08 08 | 00 00 02 00 " + file;
  EXPECT_EQ(Sent(), Like("02 03 | " + drive + "'MAIN    VPG '", create, "12 07 | " + drive, create, lock, release, lock,
                         "12 03 | " + drive + file + "00*4 03 00 'abc'",
                         "12 04 | " + drive + file + "0c 00 'MAIN    VPG' 00 8f 52 6f 58 00*4 01 00", release));
}

TEST_F(CompatFiles, ACopyGoesInPiecesOf480Bytes) {
  Start(CompatRoute);
  Drives().Put(0, "A.VPG", SomeBytes(1000));
  // 1000 bytes go as 480, 480 and 40. The offsets are 0, 0x1e0 and 0x3c0 in source and target
  // alike, and the last length is 0x28.
  Expect("12 06 | 00*4 00 00 01 00 'A       VPG ' 00 00 00 00 e0 01 01 00 | 00*4 01 00 01 00 'B       VPG ' 00*4");
  Expect("12 06 | ... e0 01 00 00 e0 01 01 00 ... e0 01 00 00");
  Expect("12 06 | ... c0 03 00 00 28 00 01 00 ... c0 03 00 00");
  EXPECT_EQ(FileCopy(Unit, 0, "A", 1, "B", 1), Success);
}

TEST_F(CompatFiles, NamesTypesAndHeadersHaveThisLayersLimits) {
  Start(CompatRoute);
  // Longer than the 65 bytes written below, so that the refusal comes from the limit on headers
  // and not from the size of the file.
  Drives().Put(0, "A.VTS", SomeBytes(100));
  EXPECT_EQ(FileDelete(Unit, 0, "NINECHARS", 1), UNIT_E_FILE_NAME);
  EXPECT_EQ(FileDelete(Unit, 0, ".VPG", 10), UNIT_E_FILE_NAME);
  EXPECT_EQ(FileDelete(Unit, 9, "A", FILE_TYPE_VDR), UNIT_E_FILE_TYPE);
  EXPECT_EQ(CommonHeaderWrite(Unit, 0, "A", FILE_TYPE_VTS, 65, SomeBytes(65).data()), UNIT_E_SIZE);
  // One request for all four calls: the bad names and the bad type are refused before anything is
  // sent.
  EXPECT_EQ(SentCodes(), "02 03");
}

TEST_F(CompatFiles, DevicesAreClearedWholeOrAsAFileListsThem) {
  Start(CompatRoute);
  Drives().Put(1, "A.VDR", SomeBytes(1000));
  On("14 05 ...");
  On("12 0a ...");
  // The kind is checked before the drive and the file, so 3 is refused even where the drive is
  // valid.
  EXPECT_EQ(DeviceAllClear(Unit, 1, "A", 3), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(DeviceAllClear(Unit, 0, "A", 2), UNIT_E_DRIVE);
  // Clearing everything uses neither drive nor name, so a drive of 9 and a null name do no harm.
  // Kind 2 does need its drive and refuses 0.
  EXPECT_EQ(DeviceAllClear(Unit, 9, nullptr, 1), Success);
  EXPECT_EQ(DeviceAllClear(Unit, 1, "a", 2), Success);
  // The file is locked while its 1000 bytes are worked through in steps of 960 and 40, 0x3c0 and
  // 0x28, and is released at the end.
  EXPECT_EQ(Sent(), Like("14 05 | 01 00", "02 03 ...", "08 08 | 01 ...",
                         "12 0a | 00*4 01 00 01 00 'A       VDR ' 00*4 c0 03 00 00",
                         "12 0a | ... c0 03 00 00 28 00 00 00", "08 08 | 00 ..."));
}

TEST_F(CompatFiles, AListReplyIsNotTrustedWithItsCount) {
  Start(CompatRoute);
  Drives().Put(0, "A.VPG", {});
  // An entry takes 56 bytes. The first reply brings two where one was asked for and the caller has
  // room for one; the second claims one entry but is a byte short. Neither may be copied out.
  for (const char* reply : {"ff ff 02 00 02 00 01*112", "ff ff 01 00 01 00 01*55"}) {
    Expect("02 02 | 00*6 01 00 01 00").Reply(reply);
    FileEntry entry{};
    int32_t count = 1;
    EXPECT_EQ(FileList(Unit, 0, &count, &entry), UNIT_E_REPLY_INVALID);
  }
}

TEST_F(CompatFiles, FreeSpaceIsCountedFromTheUsageBitmap) {
  Words& table = Plc().Tables[20] = Words(20);
  table[0] = 1;
  table[1] = 0x0F;
  // The drive has 1000 units of 512 bytes each.
  table[8] = 1000;
  table[10] = 512;
  Start(CompatRoute);
  DriveInformation information{};
  EXPECT_EQ(DriveInformationRead(Unit, 2, &information), UNIT_E_DRIVE);
  EXPECT_EQ(DriveInformationRead(Unit, 5, &information), UNIT_E_DRIVE);

  // Units 0, 250 to 259 and 999 are free, and so are the eight bits behind the drive's end.
  Expect("02 05 | 00*4 01 00 00 00 00 01").Reply("ff ff | fe ff*30 03");
  Expect("02 05 | 00*4 01 00 00 01 00 01").Reply("ff ff | f0 ff*31");
  Expect("02 05 | 00*4 01 00 00 02 00 01").Reply("ff ff | ff*32");
  // 1000 - 768 leaves 232 units, but 0xf0 or 240 are asked for. The 7f stands for units 992 to
  // 999, and the 00 behind it must not be counted as free.
  Expect("02 05 | 00*4 01 00 00 03 f0 00").Reply("ff ff | ff*28 7f 00");
  EXPECT_EQ(DriveInformationRead(Unit, 1, &information), Success);
  // Twelve units are free, and the longest run has ten. Counting the bits behind the end would
  // make it twenty.
  EXPECT_EQ(ToHex(&information, 16), Like(Le32(16) + Le32(1000 * 512) + Le32(12 * 512) + Le32(10 * 512)));

  Expect("12 01 | 00*4 01 00 0f 00");
  EXPECT_EQ(FileFormat(Unit, 1, 15), Success);
  EXPECT_EQ(FileFormat(Unit, 1, 16), UNIT_E_SIZE);
}

TEST_F(CompatFiles, TheDrivesKeywordFollowsOnlyARegistrationThatSucceeded) {
  Start(CompatRoute);
  EXPECT_EQ(KeywordRegist(Unit, 4, 1, "", 0, "1"), UNIT_E_MODE);
  EXPECT_EQ(KeywordRegist(Unit, 1, 1, "", 4, "1"), UNIT_E_KEYWORD_KIND);
  EXPECT_EQ(KeywordRegist(Unit, 1, 1, "", 0, "12A"), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist(Unit, 1, 1, "1234567", 0, "1"), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist(Unit, 0, 1, "", 0, nullptr), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordSetting(Unit, 1, 1, "1"), UNIT_E_MODE);
  // Wrong modes, kinds and keywords are all caught before a request goes out.
  EXPECT_EQ(SentCodes(), "");

  // The keyword's digits go in pairs, the last pair first, so 987654 becomes 54 76 98. Below, the
  // short "5" is filled with zeros on its right, 500000, and becomes 00 00 50.
  Expect("08 0b | 01 00 01 00 01 00 00 00 02 00 01 54 76 98");
  EXPECT_EQ(KeywordRegist(Unit, 1, 1, "", 2, "987654"), Success);
  Expect("08 0b | 00 00 01 00 01 00 00 50").EndCode(0x4041);
  EXPECT_EQ(KeywordRegist(Unit, 0, 1, "5", 0, nullptr), CompatEnd(0x4041));
  // No KeywordSetting came before: the driver remembered the keyword it had registered. The
  // refused request in between has not replaced it.
  Expect("12 07 | 01 54 76 98 01 00");
  EXPECT_EQ(DriveArrange(Unit, 1), Success);

  Expect("08 0b | 02 00 01 00 01 54 76 98");
  EXPECT_EQ(KeywordRegist(Unit, 2, 1, "987654", 0, nullptr), Success);
  // Once the keyword is removed successfully, the drive is addressed without one.
  Expect("12 07 | 00*4 01 00");
  EXPECT_EQ(DriveArrange(Unit, 1), Success);
}

TEST_F(CompatFiles, ALockOrACreationWithoutItsOwnAnswerIsUndone) {
  // The controller takes the request, and its reply does not come back as it went.
  const struct {
    const char* Damage;
    std::function<void(ByteVector&)> Apply;
  } damages[] = {
      {"lost", [](ByteVector& frame) { frame.clear(); }},
      {"cut short", [](ByteVector& frame) { frame.resize(frame.size() / 2); }},
      {"of another request", [](ByteVector& frame) { frame[23] ^= 1; }},  // its serial number
  };
  const ByteVector data = SomeBytes(1000);
  const auto write = [&](const char* name) {
    // Captured by value, because the name is a parameter of the outer lambda and is gone by the
    // time this one runs.
    return [=](ZtUnit* unit) { return FileWrite(unit, 0, name, FILE_TYPE_VPG, data.size(), data.data()); };
  };
  const auto copy = [](ZtUnit* unit) { return FileCopy(unit, 0, "SHORT", 0, "NEW", FILE_TYPE_VPG); };
  const std::string lock = "08 08 | 01 00 ...", create = "12 02 ...";
  const struct {
    const char* Operation;
    std::string Request;
    // Tells the locks of a copy apart, since it takes one for each of its two files.
    uint32_t Which;  // of those requests
    std::function<Result(ZtUnit*)> Run;
  } operations[] = {
      {"read", lock, 1,
       [](ZtUnit* unit) {
         ByteVector buffer(3000);
         uint32_t size = buffer.size();
         return FileRead(unit, 0, "LONG", FILE_TYPE_VPG, &size, buffer.data());
       }},
      {"write over", lock, 1, write("LONG")},
      {"write new", lock, 1, write("NEW")},
      {"write new", create, 1, write("NEW")},
      {"part write", lock, 1,
       [&](ZtUnit* unit) { return FilePartsWrite(unit, 0, "LONG", FILE_TYPE_VPG, 10, 100, data.data()); }},
      {"resize", lock, 1, [](ZtUnit* unit) { return FileInformationChange3(unit, 0, "LONG", FILE_TYPE_VPG, 5); }},
      {"copy to new", create, 1, copy},
      {"copy to new", lock, 1, copy},
      {"copy to new", lock, 2, copy},  // the source's
  };
  for (const auto& operation : operations) {
    for (const auto& damage : damages) {
      SCOPED_TRACE(std::string(operation.Operation) + ", " + operation.Request + ", " + damage.Damage);
      Reset();
      Start(CompatRoute);
      Drives().Put(0, "SHORT.VPG", SomeBytes(500));
      Drives().Put(0, "LONG.VPG", SomeBytes(3000));
      uint32_t seen = 0;
      bool damaging = false;
      // Runs when the request arrives and arms the damage for its reply. The controller has
      // carried the request out by itself, so a lock or a new file may really exist.
      On(operation.Request).Run([&] { damaging = ++seen == operation.Which; });
      Port().Tamper = [&](ByteVector& frame) {
        // Cleared on use, so that only this one reply is damaged and those to the requests that
        // undo it come through.
        if (std::exchange(damaging, false)) damage.Apply(frame);
      };
      const Result result = operation.Run(Unit);
      EXPECT_EQ(result, UNIT_E_LINE_TIMEOUT);
      // The caller sees just the time-out. The lock must be gone, a file that was created must be
      // deleted again, and LONG must not have been written to.
      EXPECT_TRUE(Drives().Locks.empty());
      EXPECT_EQ(Drives().Find(0, "NEW.VPG"), nullptr);
      EXPECT_EQ(Drives().Contents(0, "LONG.VPG"), SomeBytes(3000));
    }
  }

  // A refusal is an answer of its own: there is no lock to give back.
  Reset();
  Start(CompatRoute);
  Drives().Put(0, "LONG.VPG", SomeBytes(3000));
  On(lock).EndCode(0x4100);
  EXPECT_EQ(operations[0].Run(Unit), CompatEnd(0x4100));
  // The look-up and the refused lock, with no second 08 08 to release it.
  EXPECT_EQ(SentCodes(), "02 03, 08 08");
  // Nor when the lock or the creation never went out: the second request's header fails before it is sent, or the
  // PORT module refuses to send it. But a code of the PORT module's own for its lost reply is no answer either.
  const struct {
    bool OfHeader;
    const char* Entry;
    Result Code;
    // Only the lost reply calls for undoing. The read sends a second 08 08 as the release; the new
    // file is looked up with 02 03 and then removed with 12 05.
    std::string Read, WriteNew;  // what they send
  } faults[] = {
      {true, "HeaderSizeGet", 0x01804999, "02 03", "02 03"},
      {false, "DataSend", 0x01808999, "02 03", "02 03"},
      {false, "DataReceive", 0x02000001, "02 03, 08 08, 08 08", "02 03, 12 02, 02 03, 12 05"},
  };
  for (const auto& fault : faults) {
    // The indexes pick "read" and "write new" from operations, whose second requests are the lock
    // and the creation. Rows added or moved above would change that.
    for (const size_t which : {0, 2}) {
      SCOPED_TRACE(std::string(fault.Entry) + ", " + operations[which].Operation);
      Reset();
      Start(CompatRoute);
      Drives().Put(0, "LONG.VPG", SomeBytes(3000));
      Forget();
      (fault.OfHeader ? Header().Calls : Port().Calls).Fail(fault.Entry, fault.Code, 2);
      // The code of the module reaches the caller unchanged, also where undoing sent further
      // requests after it.
      EXPECT_EQ(operations[which].Run(Unit), fault.Code);
      EXPECT_EQ(SentCodes(), which == 0 ? fault.Read : fault.WriteNew);
      EXPECT_TRUE(Drives().Locks.empty());
      EXPECT_EQ(Drives().Find(0, "NEW.VPG"), nullptr);
    }
  }
}

}  // namespace
}  // namespace ztunit::test

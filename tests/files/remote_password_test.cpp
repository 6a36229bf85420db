#include "files_test.h"

namespace ztunit::test {
namespace {

class RemotePassword : public FilesTest {
 protected:
  static constexpr const char* File = "00000000.VTM";

  Result Regist(std::string password, int32_t kind, uint32_t ioNumber, int32_t mode) {
    return RemotePasswordRegist(Unit, password.data(), kind, ioNumber, mode, 0);
  }
  ByteVector Stored() { return Drives().Contents(0, File); }
};

TEST_F(RemotePassword, TheFileComesWithTheFirstKindAndGoesWithTheLast) {
  Parameter.DeviceCheckOption = 0x10022;
  Start(MainRoute);
  const std::string head = "40 00 22 01 ' '*32 04 02 22 00 ff*24 | ?? 00 'ABC' 00 00*4 01 6e 5f 10 00*4 ";
  char password[] = {'A', 'B', 'C', ' '};
  EXPECT_EQ(RemotePasswordRegist(Unit, password, 5, 1, 1, 0), Success);
  EXPECT_EQ(password[3], '\0');
  EXPECT_EQ(Stored(), Like(head + "01 00 | 10 00 03 00 00*4 04 00"));

  EXPECT_EQ(Regist("ABC ", 8, 1, 1), Success);
  EXPECT_EQ(Regist("ABC ", 14, 4095, 1), Success);
  EXPECT_EQ(Stored(), Like(head + "02 00 | 10 00 03 00 00*4 06 00 | f0 ff 00*8"));
  EXPECT_EQ(Stored()[64], 40);

  EXPECT_EQ(Regist("ABC ", 5, 1, 0), Success);
  EXPECT_EQ(Regist("ABC ", 8, 1, 0), Success);
  EXPECT_EQ(Stored(), Like(head + "01 00 | f0 ff 00*8"));
  EXPECT_EQ(Regist("ABC ", 14, 4095, 0), Success);
  EXPECT_EQ(Drives().Find(0, File), nullptr);
  EXPECT_EQ(Regist("ABC ", 14, 4095, 0), UNIT_E_PASSWORD_FILE);
}

TEST_F(RemotePassword, OnlyModeThreeOverwrites) {
  Start(TnRoute);
  for (uint32_t module = 0; module < 8; ++module) ASSERT_EQ(Regist("PASS", 5, module, 1), Success);
  const ByteVector before = Stored();
  EXPECT_EQ(before, Like("40 00 22 01 ' '*32 04 02 ?? ?? 04 07 00 80 ff*20 64 00 'PASS' ... 00 00 00 ff 00*4"));

  const struct {
    const char* Password;
    int32_t Kind;
    uint32_t IoNumber;
    int32_t Mode;
    Result Expected;
  } rows[] = {
      {"PASS", 6, 0, 1, UNIT_E_TARGET},
      {"PASS", 5, 4096, 1, UNIT_E_MODULE_NUMBER},
      {"PASS", 5, 0, 2, UNIT_E_MODE},
      {"    ", 5, 0, 3, UNIT_E_PASSWORD_EMPTY},
      {"OTHR", 5, 0, 1, UNIT_E_PASSWORD_EMPTY},
      {"OTHR", 5, 0, 0, UNIT_E_PASSWORD_EMPTY},
      {"PASS", 5, 8, 3, UNIT_E_PASSWORD_TABLE_FULL},
      {"PASS", 14, 0, 1, UNIT_E_PASSWORD_REGISTERED},
      {"PASS", 5, 8, 0, UNIT_E_MODULE_NUMBER},
      {"PASS", 8, 0, 0, UNIT_E_TARGET},
      {"PASS", 14, 0, 0, UNIT_E_TARGET},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Regist(row.Password, row.Kind, row.IoNumber, row.Mode), row.Expected) << &row - rows;
  }
  EXPECT_EQ(Stored(), before);

  EXPECT_EQ(Regist("OTHR", 14, 0, 3), Success);
  EXPECT_EQ(Stored(), Like("... 64 00 'OTHR' 00*4 ?? ?? ?? ?? 00*4 08 00 | 00*10 | 10 00 03 00 00*4 04 00 ..."));
}

TEST_F(RemotePassword, AForeignFileIsTakenAsFarAsItFits) {
  Start(MainRoute);
  const std::string password = " 'PASS' 00*12 ";
  Drives().Put(0, File, Hex("f4 01 'h'*498 | 14 00" + password + "00 00 'trailing bytes'"));
  EXPECT_EQ(Regist("PASS", 8, 2, 1), Success);
  EXPECT_EQ(Stored(), Like("f4 01 'h'*498 | 1e 00" + password + "01 00 | 20 00 03 00 00*4 02 00"));

  for (const std::string& stored : {std::string("02"), "ff 7f 14 00" + password + "00 00",
                                    "02 00 1e 00" + password + "00 00", "02 00 14 00" + password + "01 00 00*10"}) {
    Drives().Put(0, File, Hex(stored));
    EXPECT_EQ(Regist("PASS", 8, 2, 3), UNIT_E_REPLY_INVALID) << stored;
    EXPECT_EQ(Stored(), Hex(stored));
  }

  Drives().Put(0, File, Hex("02 00 14 00" + password + "00 00"));
  Expect("18 22 ...").EndCode(0x4100);
  EXPECT_EQ(Regist("ANY ", 8, 2, 0), MainEnd(0x4100));
}

TEST_F(RemotePassword, AFileThatKeepsGrowingIsNotReadPastTheBuffer) {
  Start(MainRoute);
  Drives().Put(0, File, SomeBytes(400));
  On("18 11 ...").Run([&] { Drives().Find(0, File)->Data.push_back(0); });
  EXPECT_EQ(Regist("PASS", 8, 2, 1), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(SentCodes(), "18 11, 18 10, 18 11, 18 10");

  // Nor is a gigabyte allocated because the controller says so.
  Expect("18 10 ...").Reply("01 00 00*28 00 00 00 40");
  EXPECT_EQ(Regist("PASS", 8, 2, 1), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(SentCodes(), "18 11, 18 10");
}

}  // namespace
}  // namespace ztunit::test

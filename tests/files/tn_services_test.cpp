// Long keywords, the backup flags, the FTP test and the option units of T-series targets.
#include "files_test.h"

namespace ztunit::test {
namespace {

using TnServices = FilesTest;

constexpr const char* First = "\xA1\xA2\xA3\xA4";
constexpr const char* Second = "\x80\xDE\x80\xDE\x80";

TEST_F(TnServices, KeywordsTakeTheFieldsOfTheirType) {
  Start(TnRoute);
  EXPECT_EQ(KeywordRegist32(Unit, 2, 0, "A", 1, 2, First, "", 2, "", "", 0), UNIT_E_MODE);
  EXPECT_EQ(KeywordRegist32(Unit, 0, 0, "A", 1, 2, "\xA1\xA2\xA3", "", 2, "", "", 0), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist32(Unit, 0, 0, "A", 1, 2, "", "\xA1\xA2\xA3\xDF", 2, "", "", 0), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist32(Unit, 1, 0, "A", 1, 1, "", "", 3, First, "", 1), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist32(Unit, 1, 0, "A", 1, 1, "", "", 1, "12345", "", 0), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordRegist32(Unit, 1, 0, "A", 1, 1, "", "", 2, First, nullptr, 3), UNIT_E_KEYWORD);

  On("18 39 ...");
  EXPECT_EQ(KeywordRegist32(Unit, 1, 2, "A", 1, 2, nullptr, Second, 2, "unused", First, 2), Success);
  EXPECT_EQ(KeywordRegist32(Unit, 0, 2, "A", 1, 1, "", "ab", 2, First, First, 3), Success);
  EXPECT_EQ(Sent(), Like("18 39 | 01 00 02 00 02 00 02 00 | 00*32 80 de 80 de 80 00*27 | 02 02 | 00*32 a1 a2 a3 a4 "
                         "00*28 | 06 00 'A.VPG' 00",
                         "18 39 | 00 00 02 00 01 00 00 00 | 'ab' 00*62 | 01 03 | 00*64 | 06 00 'A.VPG' 00"));
}

TEST_F(TnServices, LoginTextsAccompanyOpensAndChangeOnlyWhenBothAreGood) {
  Start(TnRoute);
  Drives().Put(0, "A.VPG", {});
  // The user name goes with an open for reading, the password with one for writing.
  const auto texts = [&] {
    Forget();
    FileInformationChange2(Unit, 0, "A", 1, 0);
    const ByteVector user = Commands().at(0).Extension[3];
    FileInformationChange3(Unit, 0, "A", 1, 0);
    return ToHex(user) + " | " + ToHex(Commands().at(0).Extension[4]);
  };

  EXPECT_EQ(KeywordSetting32(Unit, 4, Second, First), Success);
  EXPECT_EQ(KeywordSetting32(Unit, 4, First, "not a real"), UNIT_E_KEYWORD);
  EXPECT_EQ(KeywordSetting32(Unit, 1, First, First), UNIT_E_MODE);
  EXPECT_EQ(texts(), Like("80 de 80 de 80 00*27 | a1 a2 a3 a4 00*28"));

  EXPECT_EQ(KeywordSetting32(Unit, 4, "not a real credential, 32 bytes. And more", nullptr), Success);
  EXPECT_EQ(texts(), Like("'not a real credential, 32 bytes.' | a1 a2 a3 a4 00*28"));
  EXPECT_EQ(KeywordSetting(Unit, 0, 0, nullptr), Success);
  EXPECT_EQ(texts(), " | ");
}

TEST_F(TnServices, TheBackupFlagsChooseTheCloseAndDeleteCommands) {
  Start(TnRoute);
  const auto codes = [&](uint32_t closeFlag, uint32_t deleteFlag) {
    Drives().Put(0, "A.VPG", {});
    EXPECT_EQ(SetBackupFlag(Unit, closeFlag, deleteFlag), Success);
    EXPECT_EQ(FileInformationChange2(Unit, 0, "A", 1, 0), Success);
    EXPECT_EQ(FileDelete(Unit, 0, "A", 1), Success);
    return SentCodes();
  };
  EXPECT_EQ(codes(0, 1), "18 27, 18 25, 18 37, 18 22");
  EXPECT_EQ(codes(1, 2), "18 27, 18 25, 18 2a, 18 38");
}

TEST_F(TnServices, TheFtpTestChecksItsTextsAndAnswersItsOutcome) {
  Start(TnRoute);
  const std::string long33(33, 'x');
  EXPECT_EQ(FTPTransferTest(Unit, 0, "a", "b", nullptr, "d", 0), UNIT_E_FTP_TEXT3);
  EXPECT_EQ(FTPTransferTest(Unit, 11, "", "b", "c", "d", 0), UNIT_E_FTP_KIND);
  EXPECT_EQ(FTPTransferTest(Unit, 1, "", "b", "c", "d", 0), UNIT_E_FTP_TEXT1);
  EXPECT_EQ(FTPTransferTest(Unit, 1, long33.c_str(), long33.c_str(), "c", "d", 0), UNIT_E_FTP_TEXT2);
  EXPECT_EQ(FTPTransferTest(Unit, 1, "a", "b", "c", "", 2), UNIT_E_FTP_TEXT4);
  EXPECT_EQ(FTPTransferTest(Unit, 1, "a", "b", "c", "d", 2), UNIT_E_FTP_OPTION);

  Expect("0b 17 | 0a 00 01 00 04 00 02 00 00 00 03 00 'hostmedir'").Reply("00 00");
  EXPECT_EQ(FTPTransferTest(Unit, 10, "host", "me", "", "dir", 1), Success);
  Expect("0b 17 ...").Reply("21 c6");
  EXPECT_EQ(FTPTransferTest(Unit, 1, "a", "b", "c", "d", 0), MainEnd(0xC621));
  Expect("0b 18");
  EXPECT_EQ(FTPTransferErrorClear(Unit), Success);
}

TEST_F(TnServices, OptionUnitsTakeACountWordAndFortyEightWordsEach) {
  Start(TnRoute);
  On("0b 05 | 0b 01 00 00 01 00 00 00").Reply("02 00");
  On("0b 05 | 0b 01 00 00 61 00 00 00").Reply(SomeBytes(194));
  int32_t size = 0;
  EXPECT_EQ(OptionUnitInformationRead(Unit, &size, nullptr), Success);
  ASSERT_EQ(size, 194);

  ByteVector data(size);
  EXPECT_EQ(OptionUnitInformationRead(Unit, &size, data.data()), Success);
  EXPECT_EQ(data, SomeBytes(194));
  size = 193;
  EXPECT_EQ(OptionUnitInformationRead(Unit, &size, data.data()), UNIT_E_SIZE);
}

TEST_F(TnServices, OptionUnitsThatOneRequestCannotCountAreRefused) {
  Start(TnRoute);
  const std::pair<uint16_t, Result> cases[] = {
      {1365, Success}, {1366, UNIT_E_REPLY_INVALID}, {0xFFFF, UNIT_E_REPLY_INVALID}};
  for (const auto& [count, result] : cases) {
    SCOPED_TRACE(count);
    Expect("0b 05 | 0b 01 00 00 01 00 00 00").Reply(Le16(count)).Times(2);
    int32_t size = 0;
    EXPECT_EQ(OptionUnitInformationRead(Unit, &size, nullptr), result);
    if (result == Success) {
      EXPECT_EQ(size, 2 * (48 * count + 1));
    }
    ByteVector data(200);
    size = 200;
    EXPECT_EQ(OptionUnitInformationRead(Unit, &size, data.data()), result == Success ? UNIT_E_SIZE : result);
    EXPECT_EQ(SentCodes(), "0b 05, 0b 05");
  }
}

}  // namespace
}  // namespace ztunit::test

#include <cstring>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

// SHA-256 of "password1" in a field of 32 bytes.
const std::string PasswordDigest =
    " 52 dd ed d3 20 89 02 29 01 50 51 49 ae 23 2d f2 5f 65 fd ec 0a 0c 87 d9 f0 44 bf e2 bc 5a 5a 17 ";

class Users : public UnitTest {
 protected:
  Users() { Plc().Tables[WorkTables::Support][4] = 0x10; }

  void SessionSet() {
    const UserSession session{.Id = 1};
    ASSERT_EQ(SetSessionID(Unit, &session), Success);
  }

  const UserRecord Anna{"anna", "password1", 256, 0};
};

TEST_F(Users, AreRegisteredWithDigestsOfTheirPasswords) {
  Start();
  UserRecord users[11] = {Anna, {"bert\0left over", {}, 7, 1}};
  std::memset(users[1].Password, 0xDD, sizeof users[1].Password);
  EXPECT_EQ(UserInformationRegist(Unit, 1, 2, users), UNIT_E_USER_MISMATCH);
  SessionSet();
  EXPECT_EQ(UserInformationRegist(Unit, 3, 2, users), UNIT_E_MODE);
  EXPECT_EQ(UserInformationRegist(Unit, 1, 0, users), UNIT_E_SIZE);
  EXPECT_EQ(UserInformationRegist(Unit, 1, 11, users), UNIT_E_SIZE);
  users[1].Flag = 0;  // which makes its field a password without an end
  EXPECT_EQ(UserInformationRegist(Unit, 1, 2, users), UNIT_E_PASSWORD_LENGTH);
  users[1].Flag = 2;
  EXPECT_EQ(UserInformationRegist(Unit, 1, 2, users), UNIT_E_MODE);
  EXPECT_EQ(SentCodes(), "");

  users[1].Flag = 1;
  Expect("11 33 | 02 00 02 00 | 'anna' 00*36" + PasswordDigest + "00 01 | 'bert' 00*36 dd*32 07 00");
  EXPECT_EQ(UserInformationRegist(Unit, 2, 2, users), Success);
}

TEST_F(Users, AControllerWithoutAuthenticationIsAskedOnlyForTheCount) {
  Plc().Tables[WorkTables::Support][4] = 0;
  Start();
  SessionSet();
  UserRecord users[10] = {Anna};
  Words values(10);
  std::vector<uint32_t> dates(10);
  uint32_t count = 1;
  uint8_t b = 0;
  uint16_t w = 0;
  const std::pair<const char*, std::function<Result()>> calls[] = {
      {"regist", [&] { return UserInformationRegist(Unit, 1, 1, users); }},
      {"regist, bad mode", [&] { return UserInformationRegist(Unit, 3, 1, users); }},
      {"read", [&] { return UserInfoWithExpDateRead(Unit, "anna", users, &w, dates.data()); }},
      {"list", [&] { return AllUserInfoExpDateRead(Unit, &count, users, values.data(), dates.data()); }},
      {"settings", [&] { return UserAuthenticationSettingsRead2(Unit, &b, &b, &w, &w, &w, &w, &w, &w); }},
      {"enable", [&] { return UserAuthenticationEnable(Unit, 1, 1, 0, 2, 1, 1, 1, &Anna); }},
  };
  for (const auto& [name, call] : calls) EXPECT_EQ(call(), UNIT_E_CPU_FUNCTION) << name;
  EXPECT_EQ(SentCodes(), "");
  Expect("01 33").Reply("00 00 02 00");
  EXPECT_EQ(UserInformationCountRead(Unit, &count), Success);
  EXPECT_EQ(count, 2u);
}

TEST_F(Users, AreCountedAndReadByName) {
  Start();
  uint32_t count = UINT32_MAX;
  Expect("01 33").Reply("0a 00 03 00");
  EXPECT_EQ(UserInformationCountRead(Unit, &count), Success);
  EXPECT_EQ(count, 3u);

  UserRecord user;
  std::memset(&user, 0xEE, sizeof user);
  uint16_t value = 0;
  uint32_t date = 0;
  EXPECT_EQ(UserInfoWithExpDateRead(Unit, std::string(21, 'n').c_str(), &user, &value, &date), UNIT_E_SIZE);
  Expect("01 61 | 'anna' 00*36").Reply("'n'*40 dd*32 00 01 | 05 00 | 01 02 03 04");
  EXPECT_EQ(UserInfoWithExpDateRead(Unit, "anna", &user, &value, &date), Success);
  EXPECT_EQ(ToHex(&user, sizeof user), Like("'n'*40 00 | dd*32 00 | 00 01 01 00"));
  EXPECT_EQ(value, 5);
  EXPECT_EQ(date, 0x04030201u);
}

TEST_F(Users, AreListedAcrossRequestsWithoutTheEmptyPlaces) {
  Plc().Tables[WorkTables::Capability] = {1, 1, 0, 720, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Start();
  UserRecord users[10]{};
  Words values(10);
  std::vector<uint32_t> dates(10);
  uint32_t count = 10;
  Expect("01 60 | 00 00 09 00").Reply("'a' 00*73 01 00 0a 00*3 | 00*80 | 'b' 00*73 02 00 0b 00*3 | 00*480");
  Expect("01 60 | 09 00 01 00").Reply("'c' 00*73 03 00 0c 00*3");
  EXPECT_EQ(AllUserInfoExpDateRead(Unit, &count, users, values.data(), dates.data()), Success);
  EXPECT_EQ(std::string(users[0].Name) + users[1].Name + users[2].Name, "abc");
  EXPECT_EQ(values, Words({1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(dates, std::vector<uint32_t>({10, 11, 12, 0, 0, 0, 0, 0, 0, 0}));

  count = 2;
  Expect("01 60 ...").Reply("00*159");
  EXPECT_EQ(AllUserInfoExpDateRead(Unit, &count, users, values.data(), dates.data()), UNIT_E_REPLY_INVALID);
  count = 11;
  EXPECT_EQ(AllUserInfoExpDateRead(Unit, &count, users, values.data(), dates.data()), UNIT_E_SIZE);
}

TEST_F(Users, SettingsAreReadInBothForms) {
  Start();
  On("01 63").Reply("01 02 | 03 00 04 00 05 00 06 00 07 00 08 01");
  uint8_t first = 0, second = 0;
  Words w(7);
  EXPECT_EQ(UserAuthenticationSettingsRead2(Unit, &first, &second, &w[1], &w[2], &w[3], &w[4], &w[5], &w[6]), Success);
  EXPECT_EQ(Words({first, second}), Words({1, 2}));
  w.assign(7, 0xFFFF);
  EXPECT_EQ(UserAuthenticationSettingsRead(Unit, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6]), Success);
  EXPECT_EQ(w, Words({1, 3, 4, 5, 6, 7, 0x108}));
}

TEST_F(Users, EnablingIsEncryptedEvenWhileEncryptionIsOff) {
  On("01 62").Reply("6a 59 00 00 01 00");
  Start();
  Expect("11 63 | 01 00 02 00 04 00 02 00 0a 00 3c 00 01 00 | 01 00 01 00 | 'anna' 00*36" + PasswordDigest + "00 01");
  EXPECT_EQ(UserAuthenticationEnable(Unit, 1, 2, 4, 2, 10, 60, 1, &Anna), Success);
  EXPECT_TRUE(Commands().at(0).Encrypted);
  EXPECT_EQ(UserAuthenticationLogout(Unit, 0), Success);
  EXPECT_FALSE(Commands().at(0).Encrypted);
}

TEST_F(Users, EnablingChecksEveryValue) {
  Start();
  const std::pair<size_t, uint32_t> wrongValues[] = {{0, 0}, {2, 0},  {2, 3}, {3, 2},  {3, 5}, {4, 1},
                                                     {5, 0}, {5, 11}, {6, 0}, {6, 61}, {7, 0}, {7, 61}};
  for (const auto& [place, value] : wrongValues) {
    uint32_t v[] = {1, 9, 1, 0, 2, 1, 1, 60};
    v[place] = value;
    EXPECT_EQ(UserAuthenticationEnable2(Unit, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], &Anna), UNIT_E_MODE)
        << place << ": " << value;
  }
  const std::pair<UserRecord, Result> wrongUsers[] = {
      {{"", "password1", 256, 0}, UNIT_E_MODE},     {{"twenty-one characters", "password1", 256, 0}, UNIT_E_MODE},
      {{"anna", "p", 256, 0}, UNIT_E_MODE},         {{"anna", "short", 256, 0}, UNIT_E_PASSWORD_LENGTH},
      {{"anna", "password1", 255, 0}, UNIT_E_MODE}, {{"anna", "password1", 256, 1}, UNIT_E_MODE},
  };
  for (const auto& [user, result] : wrongUsers)
    EXPECT_EQ(UserAuthenticationEnable(Unit, 1, 1, 0, 2, 1, 1, 1, &user), result);

  Plc().Tables[WorkTables::Support][4] = 0;
  Start();
  EXPECT_EQ(UserAuthenticationEnable(Unit, 1, 1, 0, 2, 1, 1, 1, &Anna), UNIT_E_CPU_FUNCTION);
  EXPECT_EQ(SentCodes(), "");
}

}  // namespace
}  // namespace ztunit::test

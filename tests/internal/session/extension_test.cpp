// The entries that file commands end with, on commands written by hand.
#include "protocol/main/main_unit.h"
#include "protocol/main/session/credentials.h"
#include "protocol/main/session/security_key.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

// Login texts come shifted into the upper half of the character set.
constexpr char UserName[] = "\xA1\xA2\xA3\xA4";
constexpr char Password[] = "\xB1\xB2\xB3\xB4\xB5";

class Entries : public UnitTest {
 protected:
  void SetUp() override { On("18 ...").Reply(""); }

  MainUnit& Main() { return *static_cast<MainUnit*>(Unit); }

  Result FileCommand(uint8_t sub, const std::string& data, std::optional<Credential> credential = {}) {
    Request request(Main(), {0x18, sub});
    request.Bytes(Hex(data));
    if (credential) LoginInformationMake(Main(), request, *credential);
    return request.Exchange();
  }

  ByteVector LastEntry(uint8_t tag) { return Commands().back().Extension[tag]; }

  const std::string OpenData = "00*8 06 00 'A.VPG' 00";
};

TEST_F(Entries, TheKeyElementGoesWithProtectedNamesOnly) {
  Start();
  const std::string name = " 06 00 'A.VPG' 00";
  const struct {
    uint8_t Sub;
    std::string Data;
    bool Protected;
  } cases[] = {
      {0x20, "00*10" + name, true},
      {0x26, "00*10" + name, true},
      {0x22, "00*6" + name, true},
      {0x23, "00*6 06 00 'B.TXT' 00 | 00*6" + name, true},
      {0x23, "00*6" + name + " 00*6 06 00 'B.TXT' 00", false},
      {0x24, "00*8" + name, true},
      {0x25, "00*8" + name, true},
      {0x48, "00*8" + name, true},
      {0x2C, "00*10" + name, true},
      {0x38, "00*6" + name, true},
      {0x39, "00*138" + name, true},
      {0x28, "00*8" + name, false},
      {0x38, "00*6 fe 01 'A'*505 '.VPG' 00", false},
      {0x27, "00*8 fe 01 'A'*505 '.VPA' 00", true},
      {0x27, "00*8 08 00 'A.B.VCD' 00", true},
      {0x27, "00*8 05 00 'A.C32'", true},
      {0x27, "00*8 06 00 'A.vpg' 00", false},
      {0x27, "00*8 08 00 'A.VPGX' 00 00", false},
      {0x27, "00*8 08 00 'A.VPG' 00", false},
  };
  for (const auto& c : cases) {
    SetSecurityKeyData(Unit, nullptr, 5, 6);
    EXPECT_EQ(FileCommand(c.Sub, c.Data), Success);
    EXPECT_EQ(LastEntry(6), Hex(c.Protected ? "05 00 06 00" : "")) << &c - cases;
  }
}

TEST_F(Entries, TheKeyElementMakesOrJoinsAPlainExtension) {
  Start();
  SetSecurityKeyData(Unit, nullptr, 5, 0xFFFF);
  KeywordSetting32(Unit, 4, UserName, nullptr);
  EXPECT_EQ(FileCommand(0x27, OpenData), Success);
  EXPECT_EQ(FileCommand(0x27, OpenData, Credential::User), Success);
  const std::string head = "DataSend ... 18 27 serial 12 00 " + OpenData;
  EXPECT_EQ(Port().Calls.Take({"DataSend"}),
            Like(head + "| 09 01 01 06 04 | 05 00 ff ff",
                 head + "| 2a 01 02 03 20 06 04 | a1 a2 a3 a4 00*28 | 05 00 00 00 | 00*36"));
}

TEST_F(Entries, AResentRequestCarriesItsCredentialsAndTheNewKeySession) {
  const ByteVector key = SomeBytes(32);
  for (const bool encrypts : {false, true}) {
    Plc().Identity.Encrypts = encrypts;
    Plc().Security.KeySession = 8;
    SecurityKeyInstall(Plc(), key);
    Start();
    SetSecurityKeyData(Unit, key.data(), 5, 6);
    KeywordSetting32(Unit, 4, nullptr, Password);
    At(1).EndCode(0x4410);
    EXPECT_EQ(FileCommand(0x27, OpenData, Credential::Password), Success);
    Command resent = Commands().back();
    EXPECT_EQ(resent.Text(), Like("18 27 | " + OpenData));
    EXPECT_EQ(resent.Extension[4], Hex("b1 b2 b3 b4 b5 00*27"));
    EXPECT_EQ(resent.Extension[6], Hex("09 00 c0 00"));
  }
}

TEST_F(Entries, AKeyThatTheControllerLacksBarsProtectedFiles) {
  SecurityKeyInstall(Plc());
  Start();
  EXPECT_EQ(SecurityKeyFileCheck(Main(), "A.VPG"), Success);
  SetSecurityKeyData(Unit, SomeBytes(32).data(), 0xFFFF, 192);
  EXPECT_EQ(SecurityKeyFileCheck(Main(), "A.TXT"), Success);
  EXPECT_EQ(SentCodes(), "");
  EXPECT_EQ(SecurityKeyFileCheck(Main(), "A.VPG"), UNIT_E_SECURITY_REPLY);
  SecurityKeyInstall(Plc(), SomeBytes(32));
  EXPECT_EQ(SecurityKeyFileCheck(Main(), "A.VPG"), Success);
}

TEST_F(Entries, CredentialsDependOnTheTextsSetAndOnTheHost) {
  const auto tagsSent = [&](Credential wanted) {
    EXPECT_EQ(FileCommand(0x27, OpenData, wanted), Success);
    const Command command = Commands().back();
    ByteVector tags;
    for (const auto& entry : command.Extension) tags.push_back(entry.first);
    return ToHex(tags);
  };
  Start();
  EXPECT_EQ(tagsSent(Credential::Both), "");
  KeywordSetting32(Unit, 4, nullptr, Password);
  EXPECT_EQ(tagsSent(Credential::Both), "04");
  KeywordSetting32(Unit, 4, UserName, nullptr);
  EXPECT_EQ(tagsSent(Credential::Both), "03 04");
  EXPECT_EQ(tagsSent(Credential::User), "03");
  EXPECT_EQ(tagsSent(Credential::Password), "04");
  EXPECT_EQ(FileCommand(0x27, "00*4160", Credential::User), UNIT_E_SIZE);

  StatusInitialize(Unit, 0x41E);
  EXPECT_EQ(FileCommand(0x27, OpenData, Credential::User), Success);
  EXPECT_EQ(LastEntry(3), standin::KeyBytes("BuiltInCredential"));

  Registry.DeleteValue(KeysKey, "BuiltInCredential");
  Start();
  StatusInitialize(Unit, 0x41E);
  EXPECT_EQ(FileCommand(0x27, OpenData, Credential::User), UNIT_E_MODULE_VALUE);
  EXPECT_EQ(SentCodes(), "");

  Start("EtherPlcTnToVnHK");
  StatusInitialize(Unit, 0x41E);
  EXPECT_EQ(tagsSent(Credential::Both), "");
}

}  // namespace
}  // namespace ztunit::test

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Vru1 : public UnitTest {
 protected:
  // The station's drive takes at most `most` bytes of each request.
  void StartWithDrive(uint16_t most = 0xFFFF) {
    Start("EtherPlcTnToVRU1");
    On("18 0a ...").Reply("");
    On("13 03 ...").Reply("");
    On("18 08 ...").Reply([this, most](const Command& command) {
      Fields fields(command);
      const uint32_t offset = fields.Skip(2).U32();
      const uint16_t taken = std::min(fields.U16(), most);
      EXPECT_EQ(offset, Image.size());
      Append(Image, fields.Bytes(taken));
      return Answer().U16(taken);
    });
  }

  Result Write(const char* name, const ByteVector& data) {
    Image.clear();
    return ParameterWrite2(Unit, 0, name, 0, static_cast<int32_t>(data.size()), data.data());
  }

  ByteVector At(size_t offset, size_t size) const { return {Image.begin() + offset, Image.begin() + offset + size}; }

  ByteVector Image;
};

TEST_F(Vru1, ParamAloneMakesAVolumeOfOneFileAndReachesTheCpuModule) {
  StartWithDrive();
  Clock.Now = {.Year = 2024, .Month = 2, .Day = 29, .Hour = 13, .Minute = 5, .Second = 59};
  const ByteVector param = Hex("02 00 | 04 00 00 10 | 06 00 00 20 aa bb | 00 00");
  StatusInitialize(Unit, 0);
  ASSERT_EQ(Write("param.vpa", param), Success);
  ASSERT_EQ(Image.size(), 131072u);
  EXPECT_EQ(
      At(0, 1536),
      Like("eb 3e 90 'KORVEN02' 00 02 08 01 00 01 00 01 00 01 f8 02 00 08 00 02 00 00*484 | f8 ff ff ff 0f 00*1019"));
  EXPECT_EQ(At(1536, 96), Like("'PARAM   VPA' 20 00*10 bd 68 5d 58 02 00 0e 00 00 00 | e5*32 | 00 e5*31"));
  EXPECT_EQ(At(5664, 64), Like("00 e5*63"));
  EXPECT_EQ(At(9728, 16), Like(ToHex(param) + " e5 e5"));
  EXPECT_EQ(Cpu().Calls.Count("DeviceCheckTableMake"), 1u);

  const Lines sent = Sent();
  EXPECT_EQ(sent.size(), 1u + 2 + 69 + 1);
  EXPECT_EQ(Lines({sent[1], sent[2], sent.back()}), Like("18 0a | 00 00 ...", "13 03 ...", "18 0a | 01 00 ..."));

  EXPECT_EQ(Write("PARAMETER", param), Success);
  EXPECT_EQ(Write("PARAM", Hex("02 00 | ff 00 00 20")), Success) << "a record that leaves the data";
  EXPECT_EQ(Write("PARAM", {}), Success);
  EXPECT_EQ(At(1536 + 26, 6), Like("00*6"));
  EXPECT_EQ(Cpu().Calls.Count("DeviceCheckTableMake"), 1u);
}

#ifndef _WIN32
TEST_F(Vru1, AnIndependentToolReadsBothFilesFromTheImage) {
  const ByteVector param = SomeBytes(8200), iparam(SomeBytes(26 * 4096));
  Plc().Drives.Put(0, "PARAM.VPA", param);
  StartWithDrive(1000);
  ASSERT_EQ(Write("IPARAM", iparam), Success);

  const TemporaryFolder folder;
  StoreU16(Image, 510, 0xAA55);
  folder.Write("image", Image);
  for (const auto& [name, contents] : {std::pair{"PARAM.VPA", param}, {"IPARAM.VPA", iparam}}) {
    ASSERT_EQ(std::system(("cd " + folder.Path() + " && mcopy -i image ::" + name + " .").c_str()), 0);
    std::ifstream file(folder.Path() + name, std::ios::binary);
    EXPECT_TRUE(ByteVector(std::istreambuf_iterator<char>(file), {}) == contents) << name;
  }
}
#endif

TEST_F(Vru1, AStationWithoutParamGetsTheInstalledDefault) {
  StartWithDrive();
  const TemporaryFolder folder;
  Registry.SetText(VersionKey, "InstallPath", folder.Path());
  EXPECT_EQ(Write("IPARAM", {1}), UNIT_E_DEFAULT_FILE);
  Registry.SetText(VersionKey, "InstallPath", std::string(231, 'x'));
  EXPECT_EQ(Write("IPARAM", {1}), UNIT_E_INSTALL_PATH);
  EXPECT_TRUE(Image.empty());

  Registry.SetText(VersionKey, "InstallPath", folder.Path());
  folder.Write("ProductDataBase\\DefPrmVn", {7, 8});
  ASSERT_EQ(Write("IPARAM", {1}), Success);
  EXPECT_EQ(At(9728, 267), Like("07 08 ff*264 e5"));
  EXPECT_EQ(At(1568, 32), Like("'IPARAM  VPA' ... 03 00 01 00 00 00"));
}

TEST_F(Vru1, NoHalfImageIsDeclaredWhole) {
  Plc().Drives.Put(0, "IPARAM.VPA", {1});
  StartWithDrive();
  EXPECT_EQ(Write("XPARAM", {1}), UNIT_E_FILE_NAME);
  EXPECT_EQ(Write("PARAM", ByteVector(29 * 4096 + 1)), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "");
  // This one fits, but not beside IPARAM.
  EXPECT_EQ(Write("PARAM", ByteVector(28 * 4096 + 1)), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes().find("18 0a"), std::string::npos);

  for (const char* taken : {"00 00", "81 07"}) {
    Expect("18 08 ...").Reply(taken);
    EXPECT_EQ(Write("PARAM", {1}), UNIT_E_REPLY_INVALID);
    EXPECT_TRUE(SentCodes().ends_with("18 0a, 13 03, 18 08"));
  }
}

TEST_F(Vru1, TheNetworkTestReadsItsResultOnlyOverTheSerialPort) {
  for (const auto& [route, codes] : {std::pair{"SerialPlcTnToVRU1", "04 01, 14 01, 14 02, 04 01, 14 02"},
                                     {"EtherPlcTnToVRU1", "04 01, 14 01, 14 02, 14 02"}}) {
    Reset();
    Words& table = Plc().Tables[WorkTables::Stations] = Words(40);
    table[0] = 1;
    table[2] = 0x0C;
    Start(route);
    EXPECT_EQ(NetworkTest(Unit, 1, 1, 17, 0), UNIT_E_TARGET);
    EXPECT_EQ(Sent(), Like("04 01 | ... 16 00"));
    table[2] = 0x4000;
    EXPECT_EQ(NetworkTest(Unit, 2, 1, 17, 0), UNIT_E_TARGET);
    EXPECT_EQ(NetworkTest(Unit, 1, 1, 17, 0), Success);
    EXPECT_EQ(SentCodes(), codes);
    EXPECT_EQ(Plc().Devices.Get("SW0", 5), (Words{2, 0, 1, 0, 0}));
  }
}

TEST_F(Vru1, TheOfflineTestIsClearedBitByBitButSetAsAWhole) {
  Start("EtherPlcTnToVRU1");
  On("08 ff ...").Reply("00 ff");
  uint16_t state = 0;
  EXPECT_EQ(RemoteOfflineTestStatusRead(Unit, &state), Success);
  EXPECT_EQ(state, 3);
  EXPECT_EQ(RemoteOfflineTestRegist(Unit, 0, 1), Success);
  EXPECT_EQ(RemoteOfflineTestRegist(Unit, 3, 1), Success);
  EXPECT_EQ(RemoteOfflineTestRegist(Unit, 4, 4), UNIT_E_DEVICE_KIND);
  EXPECT_EQ(RemoteOfflineTestRegist(Unit, 4, 1), UNIT_E_MODE);
  EXPECT_EQ(Sent(), Like("08 ff | 00 00", "08 ff | 00 00", "08 ff | 01 02", "08 ff | 01 01"));
}

}  // namespace
}  // namespace ztunit::test

// Devices written and read back through every layer, against the simulated controller.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class MainRoad : public UnitTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void ExpectRoundTrip() {
    // Long enough to be split, and with bytes that the serial link must double.
    const Words written = SomeWords(2000);
    Words read(written.size());
    int32_t points = 0;
    EXPECT_EQ(DeviceWrite(Unit, Name("D100"), 2000, &points, written.data()), Success);
    EXPECT_EQ(Plc().Devices.Get("D100", 2000), written);
    EXPECT_EQ(DeviceRead(Unit, Name("D100"), 2000, &points, read.data()), Success);
    EXPECT_EQ(read, written);
  }
};

TEST_P(MainRoad, CarriesDevicesInTheClear) {
  // Nothing on the link through an Ethernet module answers a challenge.
  Plc().Identity.Locked = !GetParam().starts_with("EtherVEU1");
  Start(GetParam());
  ExpectRoundTrip();
  EXPECT_EQ(Close(Unit), Success);
}

TEST_P(MainRoad, CarriesDevicesInALoggedInSession) {
  Plc().Identity.Encrypts = true;
  Plc().Security.Users["engineer"] = {"correct horse"};
  Start(GetParam());
  uint16_t user = 0xFFFF;
  UserSession session;
  ASSERT_EQ(UserAuthenticationLogin(Unit, "engineer", "correct horse", &user, &session), Success);
  Forget();

  ExpectRoundTrip();
  for (const Command& command : Commands()) {
    EXPECT_TRUE(command.Encrypted);
    EXPECT_EQ(command.Extension.at(2), Plc().Security.Session);
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, MainRoad,
                         ::testing::Values("EtherDirectPlcTn", "EtherPlcTn", "EtherVEU1VnToTn", "SerialPlcTn"),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace ztunit::test

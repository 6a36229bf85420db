// The tests that an Ethernet module offers.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

// The host talks to station 9 through a module on network 1.
class ModuleTests : public EthernetTest {
 protected:
  ModuleTests() {
    Parameter.NetworkNumber = Parameter.EtherNetworkNumber = 1;
    Parameter.StationNumber = 9;
    Parameter.EtherStationNumber = 4;
    StartWith(PerExchange, "EtherVEU1VnToTn");
  }

  void TearDown() override {
    Expect("04 01 | ...").To(1, 9);
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(EtherStation(), 4u);
    EthernetTest::TearDown();
  }

  uint32_t EtherStation() const { return Header().LastRoute.EtherStationNumber; }

  Result Turn(int32_t network, int32_t station, int32_t length = 2) {
    return EtherTurnTest(Unit, 0x20, network, station, length, Data.data(), &ReplyLength, Address);
  }

  ByteVector Data = SomeBytes(962);
  char Address[16] = "";
};

TEST_F(ModuleTests, BadArgumentsSendNothing) {
  EXPECT_EQ(Turn(1, 2, 7), UNIT_E_SIZE);
  EXPECT_EQ(Turn(1, 2, 962), UNIT_E_SIZE);
  EXPECT_EQ(Turn(240, 2), UNIT_E_STATION);
  EXPECT_EQ(EtherPutoutErr(Unit, 1024, 0, 255), UNIT_E_MODULE_NUMBER);
  EXPECT_EQ(EtherPutoutErr(Unit, 0, 0, 3), UNIT_E_STATION);
  EXPECT_EQ(EtherPingTest(Unit, 0, 0, 255, "1.2.3.4", 0), UNIT_E_PING_COUNT);
  EXPECT_EQ(EtherPingTest(Unit, 0, 1, 65, "1.2.3.4", 1), UNIT_E_STATION);
  EXPECT_EQ(EtherPingTest(Unit, -1, 2, 1, "1.2.3.4", 1), UNIT_E_MODULE_NUMBER);
  EXPECT_EQ(EtherPingTest(Unit, 0, 2, 1, "1.2.3.256", 1), UNIT_E_IP_ADDRESS);
  EXPECT_EQ(Steps(), "");

  StartWith(1, "EtherVEU1VnToTn");
  EXPECT_EQ(Turn(1, 2), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(EtherPingTest(Unit, 0, 0, 255, "1.2.3.4", 1), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(LoopTest(Unit, 1, 1, nullptr, nullptr), UNIT_E_NOT_SUPPORTED);
}

TEST_F(ModuleTests, OnlyAnotherNetworkIsPingedByItsModule) {
  EXPECT_EQ(EtherPingTest(Unit, -1, 0, 255, "printer", 3), Success);
  EXPECT_EQ(EtherPingTest(Unit, -1, 1, 2, "printer", 1), Success);
  EXPECT_EQ(Port().Calls.Take(), Like("ICMPPingTest 1500", "ICMPPingTest 500"));

  Expect("01 62 ...").To(2, 3, 0x3E0).EndCode(0x4002);
  Expect("16 20 | 04 03 02 01 | 02 00").To(2, 3, 0x3E0).Within(6000).Reply("04 03 02 01");
  EXPECT_EQ(EtherPingTest(Unit, 0x3E0, 2, 3, "001.2.03.4", 2), Success);
  EXPECT_EQ(EtherStation(), 9u);
  EXPECT_EQ(Header().Calls.Take({"HeaderMakeEthernetTest"}), Like("HeaderMakeEthernetTest 12 28 19 19 1"));
}

TEST_F(ModuleTests, TheIndicatorOfTheModuleItselfIsPutOutAlongTheUnitsRoute) {
  Expect("16 17 ...").To(1, 9);
  Expect("16 17 ...").To(1, 2, 0x20).EndCode(0x4031);
  EXPECT_EQ(EtherPutoutErr(Unit, 0x20, 0, 255), Success);
  EXPECT_EQ(EtherPutoutErr(Unit, 0x20, 1, 2), MainEnd(0x4031));
  EXPECT_EQ(EtherStation(), 4u);
}

TEST_F(ModuleTests, TheTurnTestIsBroadcastOnTheOwnNetworkOnly) {
  Expect("06 21 | 00*4 02 00 01 02").To(1, 2, 0x20).Reply("01 00 a8 c0 04 00 'echo'");
  EXPECT_EQ(Turn(1, 2), Success);
  EXPECT_EQ(Steps(), "BroadCastConnect BroadCastDataSend BroadCastDataReceive BroadCastDisconnect");
  EXPECT_EQ(ToHex(Data.data(), ReplyLength), Like("'echo'"));
  EXPECT_STREQ(Address, "192.168.0.1");

  Expect("06 21 | 00*4 02 00 'ec'").To(2, 2, 0x20).Reply("00*4 c2 03 00*962");
  EXPECT_EQ(Turn(2, 2), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(Steps(), "Connect DataSend DataReceive Disconnect");
}

TEST_F(ModuleTests, ABroadcastWithoutAReplyNeverSucceeds) {
  Port().AnswerWith({});
  EXPECT_EQ(Turn(1, 2), UNIT_E_LINE_TIMEOUT);
  const std::string own = Broadcasts().at(0).substr(sizeof "BroadCastDataSend");
  const std::string reply = "d1 01 00 00*16 length | 9c 00 04 00 31 40 | 06 21 serial 00 00";

  const std::pair<std::vector<standin::Delivery>, Result> cases[] = {
      {{own, own, own}, UNIT_E_LINE_TIMEOUT},
      {{own, ReadReply()}, UNIT_E_REPLY_INVALID},
      {{own, own, 0x01808999u}, 0x01808999},
      {{own, 0x01808999u, reply}, MainEnd(0x4031)},
      {{UNIT_E_LINE_TIMEOUT, reply}, UNIT_E_LINE_TIMEOUT},
  };
  for (const auto& [frames, expected] : cases) {
    Port().AnswerWith(frames);
    EXPECT_EQ(Turn(1, 2), expected);
    EXPECT_EQ(Steps({"BroadCastDisconnect"}), "BroadCastDisconnect");
  }
}

}  // namespace
}  // namespace ztunit::test

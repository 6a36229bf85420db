// The general-controller and SLMP relays.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

class GeneralRelay : public EthernetTest {
 protected:
  Result Exchange(int32_t room = 16) {
    SetRequestType(Unit, 0x1214, 0x56);
    return Relay(GeneralControllerDataSendReceive, "aa 10 cc", room);
  }
};

// Whatever the target, nothing in the request is doubled.
TEST_F(GeneralRelay, TheRequestTypeLeadsTheData) {
  const struct {
    const char* Route;
    bool Numbered;
  } cases[] = {{"EtherPlcTn", true},
               {"EtherVEU1VnToTn", true},
               {"EtherDirectPlcTn", true},
               {"EtherPlcTnToVnMotion", false},
               {"EtherPlcTnToVn", false},
               {"EtherPlcTnToVnKR", false},
               {"EtherPlcTnToVRU1", false},
               {"EtherDirectPlcTnToVnHK", false},
               {"EtherDirectPlcTnToVnZ", false}};
  for (const auto& [route, numbered] : cases) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    Expect("14 56 | aa 10 cc").Times(2).Reply("01 10 03");
    EXPECT_EQ(Exchange(2), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 3);
    EXPECT_EQ(Exchange(3), Success);
    EXPECT_EQ(Received, "01 10 03");
    const std::vector<Command> commands = Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().Serial != 0, numbered);

    At(1).EndCode(0x4031);
    EXPECT_EQ(Exchange(), MainEnd(0x4031));
    CancelAt(1);
    On("14 56 ...");
    EXPECT_EQ(Exchange(0), UNIT_E_CANCELLED);
  }
}

TEST_F(GeneralRelay, NothingIsSentWhoseReplyCouldNotBeRead) {
  Start("EtherPlcTnToVnMotion");
  Header().Calls.FailAlways("HeaderSizeGetVn", 0x01808999);
  EXPECT_EQ(Exchange(), 0x01808999u);
  EXPECT_EQ(Steps(), "");
}

TEST_F(GeneralRelay, ALockedPasswordIsReleasedOnce) {
  const std::string exchange = "Connect DataSend DataReceive Disconnect";
  StartWith(PerExchange, "EtherPlcTn");
  Expect("14 56 | ...").Times(2).EndCode(0x4171);
  EXPECT_EQ(Exchange(), MainEnd(0x4171));
  EXPECT_EQ(Steps(), exchange + " Disconnect Connect RemotePasswordRelease Disconnect " + exchange);

  StartWith(1, "EtherPlcTn");
  At(1).EndCode(0xC201);
  Port().Calls.Fail("RemotePasswordRelease", 0x01808999);
  EXPECT_EQ(Exchange(), 0x01808999u);
  EXPECT_EQ(Steps(), "DataSend DataReceive RemotePasswordRelease");
}

TEST_F(GeneralRelay, OnAStreamATSeriesReplyIsPutTogetherAndMustEcho) {
  const std::string head = "00 00*16 0e 00 | 9c 00 04 00 00 00 | 14 56 ";
  StartWith(Stream, "EtherPlcTn");
  Port().AnswerWith({"d1 01 " + head + "stale 00 00 ff ff", "d1 01 00 00", "00*15 0e 00 9c 00",
                     "04 00 00 00 | 14 56 serial 00 00 01", "02"});
  EXPECT_EQ(Exchange(), Success);
  EXPECT_EQ(Received, "01 02");

  Port().AnswerWith(std::vector<standin::Delivery>(10, "d1 01 " + head + "stale 00 00 ff ff"));
  EXPECT_EQ(Exchange(), UNIT_E_REPLY_INVALID);

  // Other targets' replies are only put together, and end where their head says too.
  StartWith(Stream, "EtherPlcTnToVnMotion");
  Port().AnswerWith({"d1 01 " + head + "stale 00 00", "01 02"});
  EXPECT_EQ(Exchange(), Success);
  EXPECT_EQ(Received, "01 02");
  Port().AnswerWith({"d1 01 " + head + "stale 00 00 01 02 d1 01"});
  EXPECT_EQ(Exchange(), Success);
  EXPECT_EQ(Received, "01 02");
}

// Each read takes at most 1,996 bytes, and a reply with its heads is 33 bytes longer than its data. The direct
// connection's datagrams lose what does not fit.
TEST_F(GeneralRelay, AReplyLongerThanAReadIsReadOnOrRefused) {
  const struct {
    const char* Route;
    uint32_t Type;
    int32_t Size;
    Result Expected;
    const char* Reads;
  } cases[] = {
      {"EtherPlcTnToVnGeneralController", 1, 1963, Success, "DataReceive"},
      {"EtherPlcTnToVnGeneralController", 1, 3000, Success, "DataReceive DataReceive"},
      {"EtherPlcTnToVnMotion", 1, 3000, Success, "DataReceive DataReceive"},
      {"EtherPlcTnToVnGeneralController", PerExchange, 3000, Success, "DataReceive DataReceive"},
      {"EtherPlcTnToVnGeneralController", Stream, 3000, Success, "DataReceive DataReceive"},
      {"EtherPlcTnToVnGeneralController", 1, 4200, UNIT_E_REPLY_INVALID, "DataReceive"},
      {"EtherPlcTn", 1, 3000, Success, "DataReceive DataReceive"},
      {"EtherDirectPlcTnToVnGeneralController", 1, 1963, Success, "BroadCastDataReceive"},
      {"EtherDirectPlcTnToVnGeneralController", 1, 1964, UNIT_E_REPLY_INVALID, "BroadCastDataReceive"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.Route << ", type " << row.Type << ", " << row.Size << " bytes");
    Reset();
    StartWith(row.Type, row.Route);
    const std::string data = "ab*" + std::to_string(row.Size);
    Expect("14 56 | aa 10 cc").Reply(data);
    Steps();
    EXPECT_EQ(Exchange(row.Size), row.Expected);
    EXPECT_TRUE(Received == (row.Expected == Success ? ToHex(Hex(data)) : "")) << ReplyLength << " bytes delivered";
    EXPECT_EQ(Steps({"DataReceive", "BroadCastDataReceive"}), row.Reads);
  }
}

// However it comes, a T-series controller's reply must echo the request, and it ends where its head says.
TEST_F(GeneralRelay, ATSeriesReplyMustEchoOnEveryConnectionAndEndsAtItsLength) {
  const std::string head = "d1 01 00 00*16 0e 00 | 9c 00 04 00 00 00 | 14 56 ";
  const std::string stale = head + "stale 00 00 ff ff", good = head + "serial 00 00 01 02";
  const struct {
    uint32_t Type;
    std::vector<standin::Delivery> Frames;
    Result Expected;
  } cases[] = {
      {1, {good}, Success},
      {1, {good + " ff ff"}, Success},
      // A read short of its room brings a whole message: a reply cut short is not made whole by the next.
      {1, {head + "serial 00 00 01", "02 ff ff"}, UNIT_E_REPLY_INVALID},
      {1, {"d1 01 00 00", good}, Success},
      {1, {stale, good}, Success},
      {1, {stale}, UNIT_E_LINE_TIMEOUT},
      {1, std::vector<standin::Delivery>(10, stale), UNIT_E_REPLY_INVALID},
      {PerExchange, {stale, good}, Success},
      {PerExchange, {head + "serial 00 00 01", "02 ff ff"}, UNIT_E_REPLY_INVALID},
      {Stream, {good}, Success},
      {Stream, {good + " d1 01"}, Success},
      {Stream, {stale + " " + good}, Success},
      {Stream, {stale + " " + good + " d1"}, Success},
      {Stream, {head + "stale 00 00", "ff ff " + good}, Success},
  };
  for (const char* route : {"EtherPlcTn", "EtherVEU1VnToTn"}) {
    for (const auto& row : cases) {
      SCOPED_TRACE(route + (" " + std::to_string(&row - cases)));
      StartWith(row.Type, route);
      Port().AnswerWith(row.Frames);
      EXPECT_EQ(Exchange(), row.Expected);
      EXPECT_EQ(Received, row.Expected == Success ? "01 02" : "");
    }
  }

  // So does a datagram of the direct connection.
  Reset();
  Start("EtherDirectPlcTn");
  Port().AnswerWith({good + " ff ff"});
  EXPECT_EQ(Exchange(), Success);
  EXPECT_EQ(Received, "01 02");
}

// The HEADER module's header may be of another size. A relayed reply states its length at the header's end, and is read
// on where one read cannot hold it.
TEST_F(GeneralRelay, AReplyIsMeasuredByTheHeaderOfTheHeaderModule) {
  constexpr uint32_t Envelope = 20;
  const auto served = [](std::string_view route) {
    return route.starts_with("EtherPlc") || route.starts_with("EtherDirectPlc") || route.starts_with("EtherVEU1") ||
           route.starts_with("EtherWEU2");
  };
  for (const std::string_view route : AllRoutes()) {
    if (!served(route)) continue;
    const bool datagrams = route.starts_with("EtherDirectPlc");
    for (const auto& [type, size] : {std::pair(1u, 2), std::pair(PerExchange, datagrams ? 1900 : 3000)}) {
      SCOPED_TRACE(testing::Message() << route << ", type " << type << ", " << size << " bytes");
      Reset();
      Parameter.ConnectionType = type;
      Create(route);
      Header().Serves.EthernetEnvelope = Station().Serves.EthernetEnvelope = Envelope;
      ASSERT_EQ(Connected(), Success);
      const std::string data = "ab*" + std::to_string(size);
      On("14 56 | aa 10 cc").Reply(data);
      const Result result = Exchange(size + 2);
      if (result == UNIT_E_NOT_SUPPORTED) continue;
      EXPECT_EQ(result, Success);
      // A VF controller's data end in their sum.
      const std::string sum = route.ends_with("VF") ? Le16(static_cast<uint16_t>(size * 0xAB)) : "";
      EXPECT_TRUE(Received == ToHex(Hex(data + sum))) << ReplyLength << " bytes delivered";

      // A reply short of its length, in a read that did not fill its room.
      const std::string head = "d1 01 00 00*" + std::to_string(Envelope - 5) + " 0e 00 | 9c 00 04 00 00 00 | ";
      Port().AnswerWith({head + "14 56 serial 00 00 01"});
      EXPECT_EQ(Exchange(size + 2), UNIT_E_REPLY_INVALID);
    }
  }
}

class Slmp : public EthernetTest {
 protected:
  static constexpr uint16_t ModuleTable = 69;

  Slmp() { Plc().Tables[ModuleTable] = {1, 0x10, 3, 4, 1, 0x20, 5, 6}; }

  Result Send(int32_t channel, const std::string& message = "50 10 00") {
    const ByteVector bytes = Hex(message);
    return SLMPDataSendReceive(Unit, channel, static_cast<int32_t>(bytes.size()), bytes.data(), &Length, Reply.data());
  }
  Result SendOn(int32_t channel, const char* address) {
    return SLMPRelayDataSendReceive(Unit, channel, 0x11223344, address, 0x5566, 1, "P", &Length, Reply.data());
  }

  uint32_t Length = 1;
  ByteVector Reply = ByteVector(8);
};

TEST_F(Slmp, MessagesGoToTheChannelsModuleAndTheRouteComesBack) {
  const struct {
    const char* Route;
    const char* Header;
    size_t Footers;
  } cases[] = {{"SerialPlcTn", "HeaderMakeXnetKForSLMP 11 35 28", 1},
               {"EtherPlcTn", "HeaderMakeXnetKForSLMP 11 28 35 35 1", 0},
               {"EtherDirectPlcTn", "HeaderMakeXnetKForSLMP 11 28 35 35 1", 0},
               {"EtherVEU1VnToTn", "HeaderMakeXnetKForSLMP 11 28 35 35 1", 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Route);
    Start(row.Route);
    Length = 1;
    Expect("0e 20 | 03 00 50 10 00").To(5, 6, 0x20).Reply("03 00 d0 10 01 ff");
    EXPECT_EQ(Send(2), Success);
    EXPECT_EQ(Length, 3u);
    EXPECT_EQ(Reply, Like("d0 10 01 00*5"));
    EXPECT_EQ(Header().Calls.Take({"HeaderMakeXnetKForSLMP"}), Like(row.Header));

    Expect("0e 21 | 44 33 22 11 | 04 03 02 01 | 66 55 | 01 00 'P'").To(0, 255).Reply("00*10 01 00 77");
    EXPECT_EQ(SendOn(0, "1.2.3.4"), Success);
    EXPECT_EQ(Length, 1u);
    EXPECT_EQ(Reply[0], 0x77);
    EXPECT_EQ(Header().Calls.Count("FooterMake"), row.Footers);
  }
}

TEST_F(Slmp, WhatCannotBeSentOrBelievedIsRefused) {
  Start();
  EXPECT_EQ(Send(65), UNIT_E_TARGET);
  EXPECT_EQ(Send(-1), UNIT_E_TARGET);
  EXPECT_EQ(Send(0, ""), UNIT_E_SIZE);
  EXPECT_EQ(Send(0, "aa*4200"), UNIT_E_SIZE);
  EXPECT_EQ(SentCodes(), "");
  EXPECT_EQ(SendOn(1, "1.2.3"), UNIT_E_IP_ADDRESS);

  Expect("0e 20 | ...").To(0, 255).Reply("03 00 d0 00");
  EXPECT_EQ(Send(0), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(Reply, Like("00*8"));
}

TEST_F(Slmp, AReplyLengthOfZeroAsksForNone) {
  Start();
  Length = 0;
  Expect("0e 20 | 03 00 50 10 00");
  EXPECT_EQ(Send(0), Success);
  EXPECT_EQ(Steps(), "DataSend");
  EXPECT_TRUE(Commands().back().NoReply);
}

TEST_F(Slmp, OnlyTheControllersOwnMessagesAreEncrypted) {
  Plc().Identity.Encrypts = true;
  for (const char* route : {"EtherPlcTn", "SerialPlcTn"}) {
    Start(route);
    for (const int32_t channel : {0, 1}) {
      Expect("0e 20 | 03 00 50 10 00").Reply("01 00 d0");
      EXPECT_EQ(Send(channel), Success);
      EXPECT_EQ(Commands().back().Encrypted, channel == 0);
    }
  }
}

TEST_F(Slmp, AnEthernetModuleHandsOtherNetworksToTheOpenedStation) {
  Parameter.NetworkNumber = Parameter.EtherNetworkNumber = 3;
  Parameter.StationNumber = 9;
  Start("EtherVEU1VnToTn");
  On("0e 20 ...").Reply("00 00");
  for (const auto& [channel, station] : {std::pair(2, 9u), std::pair(1, 0u)}) {
    Length = 1;
    EXPECT_EQ(Send(channel), Success);
    EXPECT_EQ(uint32_t{Header().LastRoute.EtherStationNumber}, station);
  }
}

}  // namespace
}  // namespace ztunit::test

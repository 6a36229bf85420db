// DataSendReceive and the special units' exchange on the Ethernet links.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

using RawExchanges = EthernetTest;

TEST_F(RawExchanges, ThePrefixGoesOnAndComesOff) {
  const std::pair<const char*, std::string> routes[] = {{"EtherVEU1VnToTn", "DataSend 51"},
                                                        {"EtherPlcTnToVn", "DataSend 57"},
                                                        {"EtherDirectPlcTnToVn", "BroadCastDataSend 57"},
                                                        {"EtherPlcTnToVnY", "DataSend 57"},
                                                        {"EtherDirectPlcTnToVnY", "DataSend 57"}};
  for (const auto& [route, send] : routes) {
    SCOPED_TRACE(route);
    ASSERT_EQ(OpenNew(route), Success);
    Forget();
    EXPECT_EQ(Raw("aa 10", 0), Success);
    EXPECT_EQ(Port().Calls.Take({"DataSend", "BroadCastDataSend", "DataReceive", "BroadCastDataReceive"}),
              Like(send + " 01 00 aa 10"));
    TakeFaults();

    for (int count = 0; count < 2; ++count) Port().AnswerWith({"d7 01 00 'seven b'"});
    EXPECT_EQ(Raw("aa", 6), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 7);
    EXPECT_EQ(Raw("aa", 7), Success);
    EXPECT_EQ(Received, Like("'seven b'"));

    Port().AnswerWith({"d7 01"});
    EXPECT_EQ(Raw("aa", 7), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(Raw("aa*4222", 7), UNIT_E_SIZE);
    EXPECT_EQ(DataSendReceive(Unit, -1, "", &ReplyLength, &Word), UNIT_E_SIZE);
  }
}

TEST_F(RawExchanges, TypeEightHeedsTheRepliesFlags) {
  for (const char* route : {"EtherPlcTn", "EtherPlcTnToVnY"}) {
    StartWith(PerExchange, route);
    Port().AnswerWith({"d7 41 09 aa"});
    EXPECT_EQ(Raw("01", 1), Success);
    EXPECT_EQ(Sends(), Like("DataSend 57 ...", "DataSend d1 c1 09"));
    Port().AnswerWith({"d7 c1 09 aa"});
    EXPECT_EQ(Raw("01", 1), UNIT_E_REPLY_INVALID);
    EXPECT_EQ(Steps(), "Connect DataSend DataReceive Disconnect");
  }
}

// A frame that the host has built itself, behind the prefix, and replies to it.
const std::string HostFrame = "00*16 0a 00 | 1c 00 02 00 | 06 01 77 00 00 00";
std::string HostReply(const std::string& serial, const std::string& endCode = "00 00") {
  return "d7 01 00 00*16 length | 9c 00 04 00 " + endCode + " | 06 01 " + serial + " 00 00 00";
}

TEST_F(RawExchanges, TheDirectConnectionIsConfirmedOnceWhenTheControllerAsks) {
  for (const char* route : {"EtherDirectPlcTnToVn", "EtherDirectPlcTn"}) {
    for (const std::string second : {"00 00", "76 41"}) {
      StartWith(PerExchange, route);
      Port().AnswerWith({HostReply("77", "76 41")});
      Port().AnswerAsUsual();
      Port().AnswerAsUsual();
      Port().AnswerWith({"57 01 00 'heard back'", HostReply("77", second)});
      EXPECT_EQ(Raw(HostFrame, 100), second == "00 00" ? Success : MainEnd(0x4176));
      const std::string request = "BroadCastDataSend 57 01 00 " + HostFrame;
      EXPECT_EQ(Broadcasts(), Like(request, "BroadCastDataSend 5a 00 00 01", "BroadCastDataSend 5a 00 00 ff", request));
    }
    // These are the bytes in which a reply would have its end code.
    Port().AnswerWith({0x01808999u});
    EXPECT_EQ(Raw("00*22 76 41", 100), 0x01808999u);
  }
}

TEST_F(RawExchanges, OnADirectConnectionToATSeriesControllerAWrongEchoMeansThreeSends) {
  const struct {
    std::vector<std::string> Serials;
    Result Expected;
  } cases[] = {{{"77"}, Success}, {{"76", "77", "77"}, Success}, {{"76", "77", "76"}, UNIT_E_REPLY_INVALID}};
  StartWith(PerExchange, "EtherDirectPlcTn");
  for (const auto& row : cases) {
    std::string steps;
    for (const std::string& serial : row.Serials) {
      Port().AnswerWith({HostReply(serial)});
      steps += " BroadCastConnect BroadCastDataSend BroadCastDisconnect";
    }
    EXPECT_EQ(Raw(HostFrame, 100), row.Expected);
    EXPECT_EQ(Steps({"BroadCastConnect", "BroadCastDataSend", "BroadCastDisconnect"}), steps.substr(1));
  }

  // The header kind that must come back is the host's, not that of the unit's last request.
  Port().AnswerWith({"d7 01 00 00*16 length | 85 00 04 00 00 00 | 06 01 77 00"});
  EXPECT_EQ(Raw("00*16 08 00 | 05 00 02 00 | 06 01 77 00", 100), Success);
}

TEST_F(RawExchanges, ASpecialUnitsCommandKeepsTheHostsSerialNumberAlsoWhenEncrypted) {
  const ByteVector request = Hex("06 01 77 00 00 00 10 10");
  for (const char* route : {"EtherVEU1VnToTn", "EtherDirectPlcTn"}) {
    for (const bool encrypted : {false, true}) {
      Reset();
      Plc().Identity.Encrypts = encrypted;
      Start(route);
      Expect("06 01 | 10 10").To(0, 255, 0x3E1).Reply("aa bb");
      ByteVector reply(200);
      ReplyLength = 200;
      EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x3E1, 0, 8, request.data(), &ReplyLength, reply.data()), Success);
      EXPECT_EQ(ToHex(reply.data(), ReplyLength), Like("06 01 77 00 ?? ?? aa bb ...")) << route;
      EXPECT_EQ(Commands().back().Encrypted, encrypted);
    }
  }
}

// The bytes behind a stream's reply belong to the next message.
TEST_F(RawExchanges, OnAStreamASpecialUnitsReplyEndsWhereItsHeadSays) {
  const ByteVector request = Hex("06 01 77 00 00 00 10 10");
  for (const char* route : {"EtherVEU1VnToTn", "EtherPlcTn"}) {
    StartWith(Stream, route);
    Port().AnswerWith({"d1 01 00 00*16 0e 00 | 9c 00 04 00 00 00 | 06 01 77 00 00 00 aa bb | d1 01"});
    ByteVector reply(200);
    ReplyLength = 200;
    EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x3E1, 0, 8, request.data(), &ReplyLength, reply.data()), Success);
    EXPECT_EQ(ToHex(reply.data(), ReplyLength), "06 01 77 00 00 00 aa bb") << route;
  }
}

// Only a reply is measured by the header, so a command that awaits none goes out without asking for its size.
TEST_F(RawExchanges, ASpecialUnitsCommandWithoutAReplyNeedsNoHeaderSize) {
  const ByteVector request = Hex("06 01 77 00 00 00 10 10");
  for (const char* route : {"EtherVEU1VnToTn", "EtherPlcTnToVn", "EtherPlcTn"}) {
    for (const uint32_t type : {1u, PerExchange}) {
      SCOPED_TRACE(testing::Message() << route << ", type " << type);
      Reset();
      StartWith(type, route);
      Header().Calls.FailAlways("HeaderSizeGetVn", 0x01808999);
      int32_t none = 0;
      EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x3E1, 0, 8, request.data(), &none, &Word), Success);
      EXPECT_EQ(SentCodes(), "06 01");
    }
  }
}

// Elsewhere a read brings one message, and a reply cut short is not made whole by the next.
TEST_F(RawExchanges, ElsewhereASpecialUnitsReplyCutShortIsRefused) {
  const ByteVector request = Hex("06 01 77 00 00 00 10 10");
  for (const char* route : {"EtherPlcTnToVn", "EtherVEU1VnToTn"}) {
    for (const uint32_t type : {1u, PerExchange}) {
      SCOPED_TRACE(testing::Message() << route << ", type " << type);
      StartWith(type, route);
      Port().AnswerWith({"d1 01 00 00*16 0e 00 | 9c 00 04 00 00 00 | 06 01 77 00 00 00 aa", "bb d1 01"});
      ByteVector reply(200);
      ReplyLength = 200;
      EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x3E1, 0, 8, request.data(), &ReplyLength, reply.data()),
                UNIT_E_REPLY_INVALID);
    }
  }
}

}  // namespace
}  // namespace ztunit::test

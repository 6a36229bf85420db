#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

// A reply frame from its kind byte on.
std::string Frame(const std::string& body) { return "< 00*24 length " + body + " >"; }
const std::string Good = Frame("9c 00 04 00 00 00 | 04 01 serial 00 00 34 12");
const std::string Stale = Frame("9c 00 04 00 00 00 | 04 01 stale 00 00 ff ff");

using EtherHmi = EthernetTest;

TEST_F(EtherHmi, TheConnectionTypeDecidesWhoConnects) {
  const struct {
    uint32_t Type;
    uint32_t TimeOut;
    uint32_t Room;
    const char* Opening;
  } cases[] = {
      {1, 1000, 4096, "Open DataSend DataSend"},
      {Stream, 5000, 4096, "Open Connect DataSend DataSend Disconnect"},
      {PerExchange, 1000, 1500, "Open Connect DataSend Disconnect Connect DataSend Disconnect"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Type);
    Reset();
    Parameter.ConnectionType = row.Type;
    Parameter.TimeOut = 1000;
    const std::string passed = ToHex(&Parameter, sizeof Parameter);
    EXPECT_EQ(OpenNew("EtherHmiTnToVn"), Success);
    EXPECT_EQ(Steps({"Open", "Connect", "DataSend", "Disconnect"}), row.Opening);
    EXPECT_EQ(ToHex(&Parameter, sizeof Parameter), passed);
    EXPECT_EQ(LoadU32(Port().OpenRecord, offsetof(OpenParameter, TimeOut)), row.TimeOut);
    // The link check's time-out stays.
    EXPECT_EQ(Port().TimeOut, 1000u);

    EXPECT_EQ(Connect(Unit), Success);
    Port().AnswerWith({"10 02 10 10"});
    EXPECT_EQ(Raw("aa", 4), Success);
    EXPECT_EQ(Received, "10 02 10 10");
    EXPECT_EQ(Disconnect(Unit), Success);
    EXPECT_EQ(Port().Calls.Take(),
              Like("Connect", "DataSend aa", "DataReceive " + std::to_string(row.Room), "Disconnect"));
  }
}

// What a record for small requests lowers stays only until an Open with another record.
TEST_F(EtherHmi, EachOpenSettlesTheLimitsFromItsOwnRecord) {
  const struct {
    uint32_t Type, Target;
    size_t Requests;
    uint32_t Room;
  } records[] = {{PerExchange, 0, 2, 1500}, {1, 0, 1, 4096}, {PerExchange, 0, 2, 1500}, {1, 111, 2, 4096}};
  Create("EtherHmiTn");
  for (const auto& each : records) {
    SCOPED_TRACE(&each - records);
    Parameter.ConnectionType = each.Type;
    Parameter.TargetType = each.Target;
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    EXPECT_EQ(RequestsOfAFullRead(), each.Requests);
    EXPECT_EQ(Port().Calls.Take({"DataReceive"}),
              Like(Lines(each.Requests, "DataReceive " + std::to_string(each.Room))));
    EXPECT_EQ(Close(Unit), Success);
  }
}

TEST_F(EtherHmi, JudgesTheLinkCheck) {
  const struct {
    std::vector<standin::Delivery> Wire;
    Result Expected;
    const char* Steps;
  } cases[] = {
      {{"00 10", "02 10", "10 ff 10 10 1f", "40 e3 10", "03"}, Success, "Disconnect"},
      {{"00 10 02 ff 10 fc 0f 40 e3 10 03"}, UNIT_E_REPLY_INVALID, "Disconnect Close"},
      {{"00 10 02 ff ff fc 0f 40 e3 10 04"}, UNIT_E_REPLY_INVALID, "Disconnect Close"},
      {std::vector<standin::Delivery>(11, "00"), UNIT_E_REPLY_INVALID, "Disconnect Close"},
      {{}, UNIT_E_LINE_TIMEOUT, "Disconnect Close"},
      {{"00 10 02 ff ff fc 15 40 e3 10 03"}, UNIT_E_LINE_BAUD, "Disconnect Close"},
      {{"00 10 02 ff ff fc 0f 50 e3 10 03"}, UNIT_E_CPU_MISMATCH, "Disconnect Close"},
  };
  Parameter.ConnectionType = Stream;
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Port().AnswerWith(row.Wire);
    EXPECT_EQ(OpenNew("EtherHmiTnToVn"), row.Expected);
    EXPECT_EQ(Steps({"Disconnect", "Close"}), row.Steps);
    EXPECT_EQ(Close(Unit), row.Expected == Success ? Success : UNIT_E_NOT_OPEN);
    Forget();
  }
}

TEST_F(EtherHmi, AFailedIdentificationLetsGoOfThePort) {
  Parameter.ConnectionType = Stream;
  Port().AnswerWith({"00 10 02 ff ff fc 0f 40 e3 10 03"});
  Port().AnswerWith({});
  EXPECT_EQ(OpenNew("EtherHmiTnToVn"), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Steps({"Open", "Connect", "Disconnect", "Close"}), "Open Connect Disconnect Close");
  EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);

  Forget();
  Port().Calls.Fail("Connect", UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(OpenNew("EtherHmiTnToVn"), UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Steps({"Open", "Connect", "Disconnect", "Close"}), "Open Connect Close");
  EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);
}

TEST_F(EtherHmi, ARefusedModelLeavesTheUnitOpen) {
  const struct {
    uint32_t TargetType;
    uint16_t Model;
    bool Accepted;
    const char* Route = "EtherHmiTnToVn";
  } cases[] = {
      {86, 0x0041, true},
      {88, 0xE540, true},
      {86, 0x4810, false},
      {88, 0x6620, false},
      {87, 0x0400, true},
      {87, 0xB040, true},
      {87, 0x0041, false},
      {4193, 0x4810, true},
      {4193, 0x6630, true},
      {4193, 0x0160, true},
      {4193, 0x0400, false},
      {1, 0xFFFF, true},
      {87, 0x0400, false, "EtherHmiTnToVRU1"},
      {87, 0x0560, true, "EtherHmiTnToVRU1"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Parameter.TargetType = row.TargetType;
    Plc().Identity.ModelCode = row.Model;
    EXPECT_EQ(OpenNew(row.Route), row.Accepted ? Success : UNIT_E_CPU_MISMATCH);
    EXPECT_EQ(Close(Unit), Success);
  }
}

// The serial numbers pass through 0x10, which is doubled inside the bytes that are compared.
TEST_F(EtherHmi, AStreamMayBeCutAnywhere) {
  StartWith(Stream, "EtherHmiTn");
  Plc().Devices.Set("D0", {0x1010});
  for (const uint32_t piece : {5, 13, 19, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48}) {
    Port().ReceiveLimit = piece;
    for (int serial = 0; serial < 255; ++serial) {
      Word = 0;
      ASSERT_EQ(Read(), Success) << "pieces of " << piece;
      ASSERT_EQ(Word, 0x1010);
    }
    Forget();
  }
}

TEST_F(EtherHmi, JudgesEachReply) {
  const std::string head = "9c 00 04 00 00 00 | 04 01 serial 00 00";
  std::vector<standin::Delivery> nineLate(9, Stale), tenLate(10, Stale);
  nineLate.push_back(Good);
  tenLate.push_back(Good);
  const struct {
    const char* What;
    uint32_t Type;
    std::vector<standin::Delivery> Wire;
    Result Expected;
  } cases[] = {
      {"nine late replies", Stream, nineLate, Success},
      {"ten late replies", 1, tenLate, UNIT_E_REPLY_INVALID},
      {"another sub code", 1, {Frame("9c 00 04 00 00 00 | 04 02 serial 00 00 34 12")}, Success},
      {"a length beyond the buffer", Stream, {"< 00*24 61 10 " + head + " >", Good}, Success},
      {"a length that just fits", Stream, {"< 00*24 60 10 " + head + " >"}, UNIT_E_LINE_TIMEOUT},
      {"any length word off a stream", 1, {"< 00*24 ff ff " + head + " 34 12 >"}, Success},
      {"a lone DLE", Stream, {"10 02 00 10 05 00*40"}, UNIT_E_REPLY_INVALID},
      {"too little data", Stream, {Frame(head + " 34")}, UNIT_E_REPLY_INVALID},
      {"a locked relay", 1, {Frame("9c 00 04 00 01 c2 | 04 01 serial 00 00")}, MainEnd(0xC201)},
      {"a refusal in the second read", PerExchange, {Stale, "10 82 00*40", Good}, Success},
      {"a refusal in the third read", PerExchange, {Stale, Stale, "10 82 00*40", Good}, UNIT_E_REPLY_INVALID},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.What);
    Reset();
    StartWith(row.Type, "EtherHmiTn");
    Word = 0;
    for (int i = 0; i < 2; ++i) Port().AnswerWith(row.Wire);
    EXPECT_EQ(Read(), row.Expected);
    EXPECT_EQ(Word, row.Expected == Success ? 0x1234 : 0);
    EXPECT_EQ(Sends().size(), row.Type == PerExchange && row.Expected != Success ? 2u : 1u);
  }

  StartWith(Stream, "EtherHmiTn");
  Port().Tamper = [](ByteVector& frame) { frame.back() ^= 1; };
  EXPECT_EQ(Read(), UNIT_E_REPLY_SUM);

  // This request's own refusal, in the first read of both sends.
  Reset();
  StartWith(PerExchange, "EtherHmiTn");
  Port().Tamper = [](ByteVector& frame) { frame[1] |= 0x80; };
  EXPECT_EQ(Read(), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(Sends().size(), 2u);
}

TEST_F(EtherHmi, ALinkThatConnectsPerExchangeSendsOnceMoreWhateverWentWrong) {
  const std::string exchange = "Connect DataSend DataReceive Disconnect";
  StartWith(PerExchange, "EtherHmiTn");
  At(1).EndCode(0x4031);
  EXPECT_EQ(Read(), Success);
  const Lines sends = Sends();
  EXPECT_EQ(sends, Lines(2, sends.at(0)));

  At(1).Silence();
  EXPECT_EQ(Read(), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Steps(), exchange + " " + exchange);

  Port().Calls.Fail("DataSend", UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Read(), UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Steps(), "Connect DataSend Disconnect");
  Port().Calls.Fail("Disconnect", UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Read(), UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Steps(), exchange);
}

TEST_F(EtherHmi, RawExchangesHeedTheRoomAndTheTargetsLimit) {
  Parameter.TargetType = 111;
  StartWith(PerExchange, "EtherHmiTn");
  for (const char* reply : {"", "01 02 03", "10 82"}) Port().AnswerWith({reply});
  EXPECT_EQ(Raw("aa*961", 8), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa*961", 8), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(Raw("aa*960", 0), Success);
  EXPECT_EQ(Steps(), "Connect DataSend Disconnect");
  EXPECT_EQ(Raw("aa", 2), UNIT_E_SIZE);
  EXPECT_EQ(ReplyLength, 3);
  EXPECT_EQ(Raw("aa", 2), UNIT_E_REPLY_INVALID);

  StartWith(Stream, "EtherHmiTn");
  Port().AnswerWith({"< 00*24 ff ff >", "10 02 00*24 0d 00 9c", "00*11 10", "10 10 03 'B9'"});
  EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa", 8), Success);
  EXPECT_EQ(Received, "10");
  Port().AnswerWith({"10 02 00*24 0c 00 9c 00*11 10 03 'B9'"});
  EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa", 8), UNIT_E_REPLY_SUM);
}

TEST_F(EtherHmi, AHostsOwnRepliesAreUndoubledOnEveryConnectionType) {
  const ByteVector request = Hex("0a 01 00*4 10");
  for (const char* route : {"EtherHmiTn", "EtherHmiTnToVRU1"}) {
    for (const uint32_t type : {1u, Stream, PerExchange}) {
      SCOPED_TRACE(testing::Message() << route << ", type " << type);
      Reset();
      StartWith(type, route);
      On("0a 01 | 10").Reply("10 77 10");
      ByteVector reply(9);
      int32_t length = 9;
      const auto exchange = [&] {
        return SpecialUnitDataSendReceive(Unit, 1, 0, 7, request.data(), &length, reply.data());
      };
      EXPECT_EQ(exchange(), Success);
      EXPECT_EQ(reply, Like("0a 01 00*4 10 77 10"));

      Port().Tamper = [](ByteVector& frame) { frame.back() ^= 1; };
      EXPECT_EQ(exchange(), UNIT_E_REPLY_SUM);
    }
  }
}

TEST_F(EtherHmi, AVRU1StationTakesNoKey) {
  Start("EtherHmiTnToVRU1");
  At(1).EndCode(0x4410);
  EXPECT_EQ(Read(), MainEnd(0x4410));
  EXPECT_EQ(SentCodes(), "04 01");
}

}  // namespace
}  // namespace ztunit::test

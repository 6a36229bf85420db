// What all boards share: bare frames, exchanged once.
#include "support/link_test.h"

namespace ztunit::test {
namespace {

class Board : public LinkTest, public ::testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(Routes, Board, ::testing::Values("XnetTn", "VxsToTn"),
                         [](const auto& row) { return row.param; });

using Boards = LinkTest;

TEST_F(Boards, EveryRouteCarriesDevicesInTheClearAndEncrypted) {
  for (const char* route : {"XnetTn", "XnetTFU1", "XnetpTn", "XnetpTFU1", "XnetkTn", "XnetkTFU1", "VxsToTn"}) {
    for (const bool encrypts : {false, true}) {
      SCOPED_TRACE(route + std::string(encrypts ? ", encrypted" : ""));
      Reset();
      Plc().Identity.Encrypts = encrypts;
      Start(route);
      const Words written = SomeWords(2000);
      Words read(written.size());
      int32_t points = 0;
      EXPECT_EQ(DeviceWrite(Unit, Name("D100"), 2000, &points, written.data()), Success);
      EXPECT_EQ(Plc().Devices.Get("D100", 2000), written);
      EXPECT_EQ(DeviceRead(Unit, Name("D100"), 2000, &points, read.data()), Success);
      EXPECT_EQ(read, written);
      EXPECT_EQ(Commands().back().Encrypted, encrypts);

      EXPECT_EQ(Close(Unit), Success);
      EXPECT_EQ(DeviceRead(Unit, Name("D100"), 1, &points, read.data()), UNIT_E_NOT_OPEN);
    }
  }
}

// A board's reply carries no sum: the driver's count ends a relayed reply.
TEST_F(Boards, AHostsRelayedDataAndItsReplyAreUndoubled) {
  for (const char* route : {"XnetTn", "XnetpTn", "XnetkTn", "VxsToTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    SetRequestType(Unit, 0x14, 0x56);
    Expect("14 56 | aa 10 cc");
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 0), Success);
    EXPECT_EQ(Sends(), Like("DataSend ... 0d 00 1c 00 ?? ?? | 14 56 00 00 00 00 aa 10 cc"));

    Expect("14 56 | aa 10 cc").Times(2).Reply("01 10 03");
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 2), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 3);
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 3), Success);
    EXPECT_EQ(Received, "01 10 03");

    At(1).EndCode(0x4031);
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 3), MainEnd(0x4031));
    Port().AnswerWith({"00*30"});
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa 10 cc", 3), UNIT_E_REPLY_INVALID);
  }
}

TEST_F(Boards, EveryBoardCarriesAFile) {
  for (const char* route : {"XnetTn", "XnetpTn", "XnetkTn", "VxsToTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Start(route);
    const ByteVector written = SomeBytes(5000);
    ByteVector read(written.size());
    uint32_t size = 5000;
    EXPECT_EQ(FileWrite(Unit, 1, "A.VCD", 3, 5000, written.data()), Success);
    EXPECT_EQ(FileRead(Unit, 1, "A.VCD", 3, &size, read.data()), Success);
    EXPECT_EQ(read, written);

    Expect("18 27 ...").Run([&] { RequestCancel(Unit, 1); });
    EXPECT_EQ(FileRead(Unit, 1, "A.VCD", 3, &size, read.data()), UNIT_E_CANCELLED);
    EXPECT_TRUE(Plc().Drives.Idle());
  }
}

TEST_F(Boards, OpenOnlyOpensTheDriverAndSettlesTheStationAndTheLimits) {
  const struct {
    const char* Route;
    uint32_t Network, Station, OtherStationAccess, Settled;
    size_t Requests;
  } cases[] = {
      {"XnetTn", 0, 0, 0, 0, 2},    {"XnetTn", 3, 0, 0, 125, 2},    {"XnetpTn", 3, 7, 0, 7, 1},
      {"XnetpTn", 3, 0, 1, 125, 2}, {"XnetkTn", 0, 255, 1, 255, 1}, {"VxsToTn", 2, 0, 0, 125, 1},
      {"VxsToTn", 2, 7, 1, 7, 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    Reset();
    Create(each.Route);
    Parameter.NetworkNumber = each.Network;
    Parameter.StationNumber = each.Station;
    Parameter.OtherStationAccess = each.OtherStationAccess;
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    EXPECT_EQ(Port().Calls.Take(), Like("Open 115200"));
    EXPECT_EQ(Parameter.StationNumber, each.Settled);
    EXPECT_EQ(Parameter.BufferSize, 4224u);
    EXPECT_EQ(ToHex(Port().OpenRecord), ToHex(&Parameter, sizeof Parameter));

    Words words(960);
    int32_t points = 0;
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, words.data()), Success);
    const std::vector<Command> commands = Commands();
    ASSERT_EQ(commands.size(), each.Requests);
    EXPECT_EQ(commands[0].To.Station, each.Settled);
  }
}

// Another station's limits stay only until an Open with another record.
TEST_F(Boards, EachOpenSettlesTheLimitsFromItsOwnRecord) {
  for (const char* route : {"XnetpTn", "XnetkTn", "VxsToTn"}) {
    Reset();
    Create(route);
    for (const uint32_t access : {1, 0, 1, 0}) {
      SCOPED_TRACE(testing::Message() << route << ", access " << access);
      Parameter.NetworkNumber = 3;
      Parameter.StationNumber = 7;
      Parameter.OtherStationAccess = access;
      ASSERT_EQ(Open(Unit, &Parameter), Success);
      EXPECT_EQ(RequestsOfAFullRead(), access == 1 ? 2u : 1u);
      EXPECT_EQ(Close(Unit), Success);
    }
  }
}

// What another station's controller asked for stays with that station, also on the board whose own limits are those
// of another station.
TEST_F(Boards, AnotherStationsRecordStaysWithIt) {
  for (const char* route : {"XnetTn", "XnetpTn", "XnetkTn", "VxsToTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Plc().Tables[WorkTables::Capability] = {1, 1, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Create(route);
    Parameter.NetworkNumber = 3;
    Parameter.StationNumber = 7;
    Parameter.OtherStationAccess = 1;
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    ASSERT_EQ(OpenInitial(Unit, &InitialRecord, 0), Success);
    EXPECT_EQ(Close(Unit), Success);
    Parameter.OtherStationAccess = 0;
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    Forget();
    Words words(480);
    int32_t points = 0;
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 480, &points, words.data()), Success);
    EXPECT_EQ(Commands().size(), 1u);
  }
}

TEST_P(Board, ALengthenedTimeOutGoesBackToTheHosts) {
  Start(GetParam());
  SecurityInformationInitialize(Unit);
  EXPECT_EQ(Port().Calls.Take({"TimeOutChange"}), Like("TimeOutChange 65000", "TimeOutChange 5000"));
}

// The board's header in the stand-ins, up to the command area of a reply.
std::string ReplyHead(const std::string& endCode = "00 00") { return "00*30 length 9c 00 04 00 " + endCode + " "; }

TEST_P(Board, TheDriversFirstAnswerDecides) {
  Start(GetParam());
  const struct {
    standin::Delivery Reply;
    Result Expected;
    uint16_t Word;
  } cases[] = {
      {{ReplyHead() + "04 01 00*4 34 12", 60'000}, Success, 0x1234},  // late
      {ReplyHead() + "14 02 77 00 00 00 78 56", Success, 0x5678},     // not matched with the request
      {UNIT_E_LINE_TIMEOUT, UNIT_E_LINE_TIMEOUT, 0},
      {ReplyHead("45 42"), MainEnd(0x4245), 0},
      {ReplyHead("06 40"), MainEnd(0x4006), 0},
      {ReplyHead("01 e2"), MainEnd(0xE201), 0},
      // The driver's count ends the reply: what lies behind it is the request.
      {ReplyHead() + "04 01 00*4 34", UNIT_E_REPLY_INVALID, 0},
      {"00*30 length 9c 00 04 00 00", UNIT_E_REPLY_INVALID, 0},
      {"", UNIT_E_REPLY_INVALID, 0},
  };
  for (const auto& each : cases) {
    Word = 0;
    Port().AnswerWith({each.Reply});
    EXPECT_EQ(Read(), each.Expected);
    EXPECT_EQ(Word, each.Word);
    EXPECT_EQ(Port().Calls.Take(), Like("DataSend ... 1c 00 02 00 | 04 01 00*4 a8 00 00*4 01 00", "DataReceive 2176"));
  }

  Port().Calls.Fail("DataSend", UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Read(), UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Port().Calls.Count("DataReceive"), 0u);
}

TEST_P(Board, ADamagedReplyDeliversNothingOfAnEarlierOne) {
  Plc().Devices.Set("D0", SomeWords(100));
  Start(GetParam());
  Words words(100);
  int32_t points = 0;
  ASSERT_EQ(DeviceRead(Unit, Name("D0"), 100, &points, words.data()), Success);
  Expect("04 01 ...").Reply("00*8");
  std::fill(words.begin(), words.end(), 0xEEEE);
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 100, &points, words.data()), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(words, Words(100, 0xEEEE));

  Reset();
  Plc().Identity.Encrypts = true;
  Start(GetParam());
  Port().Tamper = [](ByteVector& frame) { frame[45] ^= 1; };
  EXPECT_EQ(Read(), UNIT_E_REPLY_CRC);
}

TEST_P(Board, ARequestRefusedForTheSecurityKeyIsSentAgainWithIt) {
  const ByteVector key = SomeBytes(32);
  for (const bool encrypts : {false, true}) {
    Reset();
    Plc().Identity.Encrypts = encrypts;
    SecurityKeyInstall(Plc(), key);
    Plc().Devices.Set("D0", {0x1234});
    Start(GetParam());
    SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192);
    At(1).EndCode(0x4410);
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(Word, 0x1234);
    EXPECT_EQ(SentCodes(), "04 01, 04 01, 04 01, 01 42, 01 43, 04 01");
  }
}

TEST_P(Board, SpecialFramesAreNotDoubledEither) {
  Start(GetParam());
  Expect("0b e2 | 10 10 10 00 01 00 'abcdef'").To(0, 255, 2);
  EXPECT_EQ(AccessProcedureExecuteCCLink(Unit, 2, 16, 16, 16, 1, "abcdef"), Success);
  EXPECT_EQ(Commands().back().Serial, 0);
  EXPECT_EQ(Header().LastRoute.OwnStationFlag, 0u);

  const ByteVector request = Hex("06 01 00*4 10 10");
  ByteVector reply(8);
  int32_t length = 8;
  Expect("06 01 | 10 10").To(0, 255, 0x12).Reply("'ok'");
  EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x12, 0, 8, request.data(), &length, reply.data()), Success);
  EXPECT_EQ(reply, Like("06 01 00*4 'ok'"));

  // The driver fills no more than the room that it is given, so it is not told the host's.
  length = 7;
  Expect("06 01 | 10 10").To(0, 255, 0x12).Reply("'ok'");
  EXPECT_EQ(SpecialUnitDataSendReceive(Unit, 0x12, 0, 8, request.data(), &length, reply.data()), UNIT_E_SIZE);
  EXPECT_EQ(length, 8);
}

TEST_P(Board, AHostsOwnFrameTravelsInARecordAndStaysInsideBothBuffers) {
  Start(GetParam());
  ByteVector reply;
  int32_t length = 0;
  const auto exchange = [&](const ByteVector& request, int32_t room) {
    reply.assign(std::max(room, 0), 0xEE);
    length = room;
    return DataSendReceive(Unit, request.size(), request.data(), &length, reply.data());
  };
  const auto answer = [&](uint16_t stated, int missing = 0) {
    Port().AnswerWith({"ff*6 11*24 " + Le16(stated) + " 22*" + std::to_string(stated - missing)});
  };

  answer(74);
  EXPECT_EQ(exchange(Hex("10 02"), 100), Success);
  EXPECT_EQ(reply, Like("11*24 4a 00 22*74"));
  EXPECT_EQ(Port().Calls.Take(), Like("DataSend 00 08 00*4 10 02", "DataReceive 4224"));

  answer(74);
  EXPECT_EQ(exchange({1}, 99), UNIT_E_SIZE);
  EXPECT_EQ(length, 100);
  EXPECT_EQ(reply, Like("ee*99"));

  answer(4192);
  EXPECT_EQ(exchange(ByteVector(4218), 5000), Success);
  EXPECT_EQ(length, 4218);
  answer(4193);
  EXPECT_EQ(exchange({1}, 5000), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(reply, Like("ee*5000"));

  // The driver's count ends the reply; the request stays behind it in the frame buffer.
  answer(74, 1);
  EXPECT_EQ(exchange(ByteVector(120, 0x33), 100), UNIT_E_REPLY_INVALID);
  Port().AnswerWith({"ff*6 11*20"});
  EXPECT_EQ(exchange(Hex("33*24 0a 00 33*10"), 100), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(reply, Like("ee*100"));

  Forget();
  EXPECT_EQ(exchange(ByteVector(4219), 0), UNIT_E_SIZE);
  EXPECT_EQ(exchange({1}, -1), UNIT_E_SIZE);
  EXPECT_EQ(exchange({}, 0), Success);
  EXPECT_EQ(Port().Calls.Take(), Lines());
}

}  // namespace
}  // namespace ztunit::test

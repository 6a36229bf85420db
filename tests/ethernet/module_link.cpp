// The link through an Ethernet module.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

constexpr const char* Route = "EtherVEU1VnToTn";
using ModuleLink = EthernetTest;

TEST_F(ModuleLink, OpenSettlesTheStationInTheHostsRecord) {
  Parameter.NetworkNumber = 3;
  Parameter.StationNumber = 0;
  Start(Route);
  EXPECT_EQ(Parameter.StationNumber, 125u);
  EXPECT_EQ(Parameter.BufferSize, 4224u);
  Expect("04 01 | ...").To(3, 125);
  EXPECT_EQ(Read(), Success);
}

TEST_F(ModuleLink, ABadRecordOpensNothing) {
  const std::string longest(1040, 'h'), tooLong = longest + 'h';
  for (const char* route : {Route, "EtherPlcTn"}) {
    Reset();
    Parameter.StationNumber = 1;
    EXPECT_EQ(OpenNew(route), UNIT_E_STATION);
    Parameter.StationNumber = 255;
    Parameter.HostName = tooLong.c_str();
    EXPECT_EQ(OpenNew(route), UNIT_E_SIZE);
    EXPECT_EQ(Steps(), "");
    EXPECT_EQ(Raw("01", 0), UNIT_E_NOT_OPEN);
    Parameter.HostName = longest.c_str();
    EXPECT_EQ(OpenNew(route), Success);
  }
}

TEST_F(ModuleLink, TheHeaderModuleSeesTheUnitsCopyOfTheHostName) {
  std::string name = "plc.example";
  Parameter.HostName = name.c_str();
  Start(Route);
  name[0] = 'x';
  EXPECT_EQ(Read(), Success);
  EXPECT_STREQ(Header().LastRoute.HostName, "plc.example");
}

TEST_F(ModuleLink, TypeEightConnectsAroundEachSmallerExchange) {
  Parameter.ConnectionType = PerExchange;
  EXPECT_EQ(OpenNew(Route), Success);
  EXPECT_EQ(Connect(Unit), Success);
  EXPECT_EQ(Disconnect(Unit), Success);
  EXPECT_EQ(Steps(), "Open Disconnect");

  // A unit that cannot let go of the connection does not hold the port either.
  Port().Calls.Fail("Disconnect", 0x01808999);
  EXPECT_EQ(OpenNew(Route), 0x01808999u);
  EXPECT_EQ(Steps(), "Open Disconnect Close");
  EXPECT_EQ(Raw("01", 0), UNIT_E_NOT_OPEN);

  StartWith(PerExchange, Route);
  Words words(481);
  int32_t points = 0;
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 481, &points, words.data()), Success);
  EXPECT_EQ(Port().Calls.Take(), Like("Connect", "DataSend ... e0 01", "DataReceive 1024", "Disconnect",  //
                                      "Connect", "DataSend ... 01 00", "DataReceive 1024", "Disconnect"));
}

TEST_F(ModuleLink, EachOpenSettlesTheLimitsFromItsOwnRecord) {
  const struct {
    uint32_t Type, Network, Station, OtherStationAccess;
    size_t Requests;
    uint32_t Room;  // on this link; the controller's own port keeps its own
  } records[] = {
      {PerExchange, 0, 255, 0, 2, 1024},
      {1, 0, 255, 0, 1, 1996},
      {1, 3, 7, 1, 2, 1024},
      {Stream, 3, 7, 0, 1, 1996},
  };
  for (const char* route : {Route, "EtherPlcTn"}) {
    Reset();
    Create(route);
    for (const auto& each : records) {
      SCOPED_TRACE(route + (" " + std::to_string(&each - records)));
      Parameter.ConnectionType = each.Type;
      Parameter.NetworkNumber = each.Network;
      Parameter.StationNumber = each.Station;
      Parameter.OtherStationAccess = each.OtherStationAccess;
      ASSERT_EQ(Open(Unit, &Parameter), Success);
      EXPECT_EQ(RequestsOfAFullRead(), each.Requests);
      const uint32_t room = route == std::string_view(Route) ? each.Room : 1996;
      EXPECT_EQ(Port().Calls.Take({"DataReceive"}), Like(Lines(each.Requests, "DataReceive " + std::to_string(room))));
      EXPECT_EQ(Close(Unit), Success);
    }
  }
}

TEST_F(ModuleLink, NoFailureLeavesAConnectionBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"Connect", "Connect"},
      {"DataSend", "Connect DataSend Disconnect"},
      {"DataReceive", "Connect DataSend DataReceive Disconnect"},
      {"Disconnect", "Connect DataSend DataReceive Disconnect"},
  };
  StartWith(PerExchange, Route);
  for (const auto& [failing, steps] : cases) {
    Port().Calls.Fail(failing, 0x01808999);
    EXPECT_EQ(Read(), 0x01808999u) << failing;
    EXPECT_EQ(Steps(), steps);

    Port().Calls.Fail(failing, 0x01808999);
    if (std::string_view(steps).find("DataReceive") != std::string_view::npos) Port().AnswerWith({"d1 01 00 aa"});
    EXPECT_EQ(Raw("01", 8), 0x01808999u) << failing;
    EXPECT_EQ(Steps(), steps);
  }
}

TEST_F(ModuleLink, OnlyTypeEightAcknowledges) {
  Start(Route);
  Port().AnswerWith({ReadReply("serial", "41")});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Sends().size(), 1u);

  StartWith(PerExchange, Route);
  Port().AnswerWith({ReadReply("serial", "41")});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Sends(), Like("DataSend 51 ...", "DataSend d1 c1 07"));
}

TEST_F(ModuleLink, TheSequenceByteCountsRepliesAndOutlivesClose) {
  ASSERT_EQ(OpenNew(Route), Success);
  ByteVector data(2);
  const auto exchange = [&] { return MemoryRead(Unit, 0, 1, data.data()); };
  On("...").EndCode(0x4031);
  for (int count = 0; count < 255; ++count) ASSERT_EQ(exchange(), MainEnd(0x4031));
  EXPECT_EQ(Close(Unit), Success);
  EXPECT_EQ(Open(Unit, &Parameter), Success);
  Forget();

  Port().AnswerWith({"d1 01 00"});
  EXPECT_EQ(Raw("aa", 1), Success);
  exchange();
  exchange();
  EXPECT_EQ(Sends(), Like("DataSend 51 01 ff aa", "DataSend 51 01 ff ...", "DataSend 51 01 00 ..."));
}

TEST_F(ModuleLink, RepliesAreFoundAmongOtherFrames) {
  const std::string head = "d1 01 00 00*16 ", rest = " 9c 00 04 00 00 00 | 04 01 serial 00 00";
  const standin::Delivery stale = ReadReply("stale"), refusal = ReadReply("stale", "81");
  const auto after = [](size_t count, const standin::Delivery& other) {
    std::vector<standin::Delivery> frames(count, other);
    frames.push_back(ReadReply());
    return frames;
  };
  const struct {
    const char* Name;
    uint32_t Type;
    std::vector<standin::Delivery> Frames;
    Result Expected;
  } cases[] = {
      {"nine stale frames", 1, after(9, stale), Success},
      {"ten stale frames", 1, after(10, stale), UNIT_E_REPLY_INVALID},
      {"another command", 1, after(1, head + "length 9c 00 04 00 00 00 | 14 01 serial 00 00 ff ff"), Success},
      {"the request heard back", 1, after(1, head + "length 1c 00 04 00 00 00 | 04 01 serial 00 00 ff ff"), Success},
      {"one refusal", PerExchange, after(1, refusal), Success},
      {"a refusal in the third read", PerExchange, after(3, refusal), UNIT_E_REPLY_INVALID},
      {"this request refused", PerExchange, {ReadReply("serial", "81")}, UNIT_E_REPLY_INVALID},
      {"this request refused in the second read",
       PerExchange,
       {stale, ReadReply("serial", "81")},
       UNIT_E_REPLY_INVALID},
      {"this request refused on another type", 1, {ReadReply("serial", "81")}, Success},
      {"no data", 1, {head + "length" + rest}, UNIT_E_REPLY_INVALID},
      {"three pieces", Stream, {"d1 01", "00 00*16 0e 00" + rest + " 34", "12"}, Success},
      {"a length beyond the buffer", Stream, after(1, head + "6c 10" + rest), Success},
      {"the next frame's bytes", Stream, {head + "0c 00" + rest + " d1 01"}, UNIT_E_REPLY_INVALID},
      {"a stale frame and this one in one read",
       Stream,
       {head + "0e 00 9c 00 04 00 00 00 | 04 01 stale 00 00 ff ff " + ReadReply()},
       Success},
      {"a stale frame in two reads, this one behind it",
       Stream,
       {head + "0e 00 9c 00 04 00 00 00 | 04 01 stale 00 00", "ff ff " + ReadReply()},
       Success},
      {"an unfinished frame", Stream, {head + "0e 00" + rest}, UNIT_E_LINE_TIMEOUT},
  };
  for (const auto& row : cases) {
    StartWith(row.Type, Route);
    Word = 0;
    Port().AnswerWith(row.Frames);
    EXPECT_EQ(Read(), row.Expected) << row.Name;
    EXPECT_EQ(Word, row.Expected == Success ? 0x1234 : 0) << row.Name;
  }
}

TEST_F(ModuleLink, ALockedPasswordIsReleasedOnce) {
  for (const uint16_t endCode : {0xC201, 0xE201}) {
    ASSERT_EQ(OpenNew(Route), Success);
    Forget();
    Port().SequenceStep = 0x20;
    Expect("05 02 | ...").Times(2).EndCode(endCode);
    EXPECT_EQ(MemoryRead(Unit, 0, 1, &Word), MainEnd(endCode));

    Lines calls = Port().Calls.Take({"DataSend", "RemotePasswordRelease"});
    ASSERT_EQ(calls, Like("DataSend 51 01 00 ...", "RemotePasswordRelease ...", "DataSend 51 01 21 ..."));
    EXPECT_EQ(calls[0].substr(17), calls[2].substr(17));
  }
}

TEST_F(ModuleLink, AFailedReleaseOrACancelStopsTheResend) {
  StartWith(PerExchange, Route);
  At(1).EndCode(0xC201);
  Port().Calls.Fail("RemotePasswordRelease", 0x01808999);
  EXPECT_EQ(Read(), 0x01808999u);
  EXPECT_EQ(Steps(), "Connect DataSend DataReceive RemotePasswordRelease Disconnect");

  At(1).Run([&] { RequestCancel(Unit, 1); }).EndCode(0xC201);
  EXPECT_EQ(Read(), UNIT_E_CANCELLED);
  EXPECT_EQ(Sends().size(), 1u);
}

TEST_F(ModuleLink, AResetIsNotAwaitedAndNotForStreams) {
  for (const char* route : {Route, "EtherPlcTnToVnY"}) {
    StartWith(Stream, route);
    EXPECT_EQ(RemoteReset(Unit, nullptr), UNIT_E_NOT_SUPPORTED);
    StartWith(PerExchange, route);
    On("...");
    EXPECT_EQ(RemoteReset(Unit, nullptr), Success);
    EXPECT_EQ(Steps(), "Connect DataSend Disconnect");
    EXPECT_TRUE(Clock.Sleeps.empty());
  }
}

TEST_F(ModuleLink, SpecialFramesAreNotDoubledAndTakeTheEthernetRecord) {
  const auto access = [&] { return AccessProcedureExecuteCCLink(Unit, 0x20, 0x10, 0x10, 0x10, 1, "abcdef"); };
  Plc().Tables[69] = {1, 0x10, 0x10, 4};  // one CCIEF module
  Start(Route);
  Expect("0b e2 | 10 10 10 00 01 00 'abcdef'").To(0, 255, 0x20);
  EXPECT_EQ(access(), Success);
  EXPECT_EQ(Header().Calls.Take({"HeaderMakeCCLink", "FooterMake"}), Like("HeaderMakeCCLink 18 28 33 17 0"));
  EXPECT_EQ(uint32_t{Header().LastRoute.OwnStationFlag}, 1u);

  On("...");
  uint32_t length = 0;
  ByteVector aliases(ZT_CCIEF_ALIAS_SIZE);
  EXPECT_EQ(AliasInfoGetCCIEF(Unit, 1, &length, aliases.data()), Success);
  EXPECT_EQ(Header().Calls.Take({"HeaderMakeNetworkTestXnetK", "FooterMake"}),
            Like("HeaderMakeNetworkTestXnetK 8 28 1 1 1"));
}

}  // namespace
}  // namespace ztunit::test

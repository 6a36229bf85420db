// The Ethernet links to a VnY controller.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

constexpr const char* Route = "EtherPlcTnToVnY";
using VnYLink = EthernetTest;

TEST_F(VnYLink, OpenAcceptsOnlyATSeriesStation) {
  Parameter.StationNumber = 0;
  EXPECT_EQ(OpenNew(Route), UNIT_E_STATION);
  Parameter.StationNumber = 255;
  Plc().Identity.ModelCode = 0x4800;
  EXPECT_EQ(OpenNew(Route), UNIT_E_CPU_MISMATCH);
  EXPECT_EQ(Steps(),
            "Open SetRemotePassowrdCheckExecute Connect DataSend DataReceive Disconnect "
            "SetRemotePassowrdCheckExecute Close");
  EXPECT_EQ(SetCompulsionReconnectVnHKE(Unit), UNIT_E_NOT_SUPPORTED);
}

TEST_F(VnYLink, TheChallengeIsAnsweredWhateverItsModeAndOnlyOnce) {
  for (const char* route : {Route, "EtherDirectPlcTnToVnY"}) {
    Reset();
    Parameter.NetworkNumber = 1;
    Parameter.StationNumber = 2;
    Start(route);
    Plc().Identity.Locked = true;
    Expect("01 14 | ...").To(0, 255);
    Expect("04 01 | ...").To(1, 2);
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(SentCodes(), "04 01, 01 14, 04 01");

    Port().Tamper = [](ByteVector& frame) {
      if (frame[0] == 0xDA && frame[3] == 0xFF) frame[8] = 0;
    };
    Expect("04 01 | ...").Times(2).EndCode(0x4006);
    EXPECT_EQ(Read(), CompatEnd(0x4006));
    EXPECT_EQ(SentCodes(), "04 01, 01 14, 04 01");

    // The answer travels in a relayed frame, whose end codes are the station's.
    At(1).EndCode(0x4176);
    At(2).EndCode(0x4002);
    EXPECT_EQ(Read(), MainEnd(0x4002));
  }
}

TEST_F(VnYLink, OnlyGoodRepliesAreCountedAndOnlyOneEndCodeReleasesThePassword) {
  ASSERT_EQ(OpenNew(Route), Success);
  Forget();
  Port().SequenceStep = 0x10;
  On("05 02 ...").Reply("00 00 34 12");
  const auto exchange = [&] { return MemoryRead(Unit, 0, 1, &Word); };
  At(1).EndCode(0xC201);
  At(3).EndCode(0x4171);
  EXPECT_EQ(exchange(), CompatEnd(0xC201));
  EXPECT_EQ(exchange(), Success);
  EXPECT_EQ(exchange(), Success);
  EXPECT_EQ(Sends(),
            Like("DataSend 51 01 00 ...", "DataSend 51 01 00 ...", "DataSend 51 01 01 ...", "DataSend 51 01 11 ..."));
}

TEST_F(VnYLink, ThreeFramesAreLookedAt) {
  const std::string head = "d1 01 00 00*16 length ", stale = head + "84 01 stale 00 00 00 00 ff ff",
                    good = head + "84 01 serial 00 00 00 00 34 12",
                    refusal = "d1 81 00 00*16 length 84 01 serial 00 00 00 00 ff ff";
  for (const char* route : {Route, "EtherDirectPlcTnToVnY"}) {
    StartWith(PerExchange, route);
    Port().AnswerWith({stale, head + "84 01 serial", good});
    EXPECT_EQ(Read(), Success);
    EXPECT_EQ(Word, 0x1234);
    Port().AnswerWith({stale, stale, stale, good});
    EXPECT_EQ(Read(), UNIT_E_REPLY_INVALID);
    // A refusal on the broadcast channel may be anybody's.
    Port().AnswerWith({refusal, good});
    EXPECT_EQ(Read(), route == Route ? UNIT_E_REPLY_INVALID : Success);
  }
}

TEST_F(VnYLink, NothingIsSentWithoutTheHeadersSize) {
  Start(Route);
  Header().Calls.Fail("HeaderSizeGet", 0x01804999);
  EXPECT_EQ(Read(), 0x01804999u);
  EXPECT_EQ(Steps(), "");
}

}  // namespace
}  // namespace ztunit::test

// Claiming, using and releasing a directly connected controller, in both layers.
#include <functional>

#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

constexpr standin::IpAddress Stranger = {192, 168, 3, 7};

class DirectClaim : public EthernetTest, public ::testing::WithParamInterface<const char*> {
 protected:
  DirectClaim() { Parameter.ConnectionType = PerExchange; }

  // The codes of the connection's requests since the last look.
  std::string Requests() {
    std::string codes;
    for (const std::string& call : Broadcasts()) codes += call.substr(call.size() - 3);
    return codes.empty() ? codes : codes.substr(1);
  }
};

TEST_P(DirectClaim, AFreeControllerIsTakenAndReleased) {
  EXPECT_EQ(OpenNew(GetParam()), Success);
  EXPECT_EQ(Requests(), "01 11 ff");
  Port().AnswerWith({});
  EXPECT_EQ(Close(Unit), Success);
  EXPECT_EQ(Port().Calls.Take({"RemotePasswordLock", "BroadCastDataSend", "Close"}),
            Like("RemotePasswordLock", "BroadCastDataSend 5a 00 00 21", "Close"));
}

TEST_P(DirectClaim, AConnectionThatThisComputerHeldAlreadyIsLeftAlone) {
  Station().Holder = standin::HostAddress;
  EXPECT_EQ(OpenNew(GetParam()), Success);
  EXPECT_EQ(Close(Unit), Success);
  EXPECT_EQ(Requests(), "01 ff");
}

TEST_P(DirectClaim, AnotherComputersConnectionIsTakenOverOnceOnRequest) {
  Station().Holder = Stranger;
  EXPECT_EQ(OpenNew(GetParam()), UNIT_E_DIRECT_STATE);
  EXPECT_EQ(Requests(), "01");

  EXPECT_EQ(SetCompulsionReconnectVnHKE(Unit), Success);
  EXPECT_EQ(Open(Unit, &Parameter), Success);
  EXPECT_EQ(Close(Unit), Success);
  EXPECT_EQ(Requests(), "01 22 01 11 ff 21");

  Station().Holder = Stranger;
  EXPECT_EQ(Open(Unit, &Parameter), UNIT_E_DIRECT_STATE);
}

TEST_P(DirectClaim, OnlyTheRightAnswersCount) {
  using Frames = std::vector<standin::Delivery>;
  const std::string free = DirectReply("01", "01"), held = "da 00 00 01 14 00 c0 a8 03 64 c0 a8 03 07";
  const std::string forAnother = "da 00 00 01 01 00 c0 a8 03 07 00*4", ownRequest = "5a 00 00 01";
  const struct {
    const char* Name;
    std::vector<Frames> Answers;
    Result Expected;
  } cases[] = {
      {"two misses", {{ownRequest, forAnother, free}}, Success},
      {"three misses", {{ownRequest, forAnother, DirectReply("11", "03"), free}}, UNIT_E_LINE_TIMEOUT},
      {"a second controller", {{free, {free, 200}}}, UNIT_E_DIRECT_DUPLICATE},
      {"a second controller, too late", {{free, {forAnother, 330}, free}}, Success},
      {"a failure while listening", {{free, 0x01808999u}}, 0x01808999},
      {"an unknown state", {{DirectReply("01", "02")}}, UNIT_E_REPLY_INVALID},
      {"held by nobody in particular", {{"da 00 00 01 14 00 c0 a8 03 64"}}, UNIT_E_REPLY_INVALID},
      {"taking refused", {{free}, {DirectReply("11", "16")}}, UNIT_E_DIRECT_STATE},
      {"taking misanswered", {{free}, {DirectReply("11", "17")}}, UNIT_E_REPLY_INVALID},
      {"taking over refused", {{held}, {DirectReply("22", "15")}}, UNIT_E_DIRECT_STATE},
      {"taking over misanswered", {{held}, {DirectReply("22", "16")}}, UNIT_E_REPLY_INVALID},
      {"still held", {{held}, {DirectReply("22", "05")}, {held}}, UNIT_E_DIRECT_STATE},
  };
  for (const auto& row : cases) {
    Station().Holder = {};
    Create(GetParam());
    SetCompulsionReconnectVnHKE(Unit);
    for (const Frames& frames : row.Answers) Port().AnswerWith(frames);
    EXPECT_EQ(Open(Unit, &Parameter), row.Expected) << row.Name;
    EXPECT_EQ(Port().TimeOut, 5000u) << row.Name;
    EXPECT_EQ(Port().Calls.Count("BroadCastConnect"), Port().Calls.Count("BroadCastDisconnect")) << row.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(Layers, DirectClaim, ::testing::Values("EtherDirectPlcTn", "EtherDirectPlcTnToVnY"),
                         [](const auto& row) { return std::string(row.param); });

using DirectLink = EthernetTest;

TEST_F(DirectLink, TheLayersWaitAtDifferentMoments) {
  const std::string query = "BroadCastDataSend 5a 00 00 01", take = "BroadCastDataSend 5a 00 00 11",
                    model = "BroadCastDataSend 5a 00 00 ff", release = "BroadCastDataSend 5a 00 00 21",
                    brief = "TimeOutChange 330", usual = "TimeOutChange 5000";
  const auto life = [&](const char* route) {
    EXPECT_EQ(OpenNew(route), Success);
    EXPECT_EQ(Close(Unit), Success);
    return Port().Calls.Take({"BroadCastDataSend", "TimeOutChange"});
  };
  EXPECT_EQ(life("EtherDirectPlcTn"), Like(query, brief, usual, take, model, brief, release, usual));
  EXPECT_EQ(life("EtherDirectPlcTnToVnY"), Like(query, brief, usual, take, brief, usual, model, release, brief, usual));
}

TEST_F(DirectLink, EveryBroadcastExchangeOpensTheChannelWhateverTheConnectionType) {
  const std::string exchange = "BroadCastConnect EnableBroadCast BroadCastDataSend BroadCastDisconnect";
  for (const char* route : {"EtherDirectPlcTn", "EtherDirectPlcTnToVnY"}) {
    for (const uint32_t type : {1u, Stream, PerExchange}) {
      SCOPED_TRACE(route + (" " + std::to_string(type)));
      Reset();
      Parameter.ConnectionType = type;
      ASSERT_EQ(OpenNew(route), Success);
      const auto steps = [&] {
        return Steps({"BroadCastConnect", "EnableBroadCast", "BroadCastDataSend", "BroadCastDisconnect"});
      };
      EXPECT_EQ(steps(), exchange + " " + exchange + " " + exchange);
      EXPECT_EQ(Read(), Success);
      EXPECT_EQ(steps(), exchange);
    }
  }
}

TEST_F(DirectLink, TheHostCanAskWhoHoldsTheConnection) {
  Create("EtherDirectPlcTn");
  uint32_t state = 7;
  standin::IpAddress holder, own;
  Station().Holder = Stranger;
  EXPECT_EQ(DirectConnectionConfirmationVnHKE(Unit, &Parameter, &state, holder.data(), own.data()), Success);
  EXPECT_EQ(state, 1u);
  EXPECT_EQ(holder, Stranger);
  EXPECT_EQ(own, standin::HostAddress);
  EXPECT_EQ(Steps({"Open", "Close", "BroadCastDataSend"}), "Open BroadCastDataSend Close");

  Port().AnswerWith({"da 00 00 01 01 00 c0 a8 03 64 ff*4"});
  EXPECT_EQ(DirectConnectionConfirmationVnHKE(Unit, &Parameter, &state, holder.data(), own.data()), Success);
  EXPECT_EQ(state, 0u);
  EXPECT_EQ(holder, standin::IpAddress{});
}

// Both open and close the unit themselves, and so would close the host's under it with its claim kept.
TEST_F(DirectLink, AnOpenUnitIsNotAskedAndKeepsItsClaim) {
  uint32_t state = 7, count = 7;
  standin::IpAddress holder, own;
  CpuSearchEntry* entries = nullptr;
  const struct {
    const char* What;
    std::function<Result()> Call;
  } calls[] = {
      {"who holds it",
       [&] { return DirectConnectionConfirmationVnHKE(Unit, &Parameter, &state, holder.data(), own.data()); }},
      {"a search", [&] { return CpuListSearchOnEther(Unit, &Parameter, 2000, &count, &entries); }},
  };
  for (const auto& [what, call] : calls) {
    SCOPED_TRACE(what);
    Reset();
    ASSERT_EQ(OpenNew("EtherDirectPlcTn"), Success);
    Port().Calls.Take();
    EXPECT_EQ(call(), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(Port().Calls.Take(), Like());
    EXPECT_EQ(Read(), Success);
    Forget();
    EXPECT_EQ(Close(Unit), Success);
    EXPECT_EQ(Port().Calls.Take({"BroadCastDataSend", "Close"}), Like("BroadCastDataSend 5a 00 00 21", "Close"));
  }
  EXPECT_EQ(entries, nullptr);
}

TEST_F(DirectLink, RepliesAreNeitherAcknowledgedNorCounted) {
  StartWith(PerExchange, "EtherDirectPlcTn");
  Port().AnswerWith({ReadReply("stale"), ReadReply("serial", "81"), ReadReply("serial", "41")});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Port().Calls.Take(),
            Like("BroadCastConnect", "EnableBroadCast", "BroadCastDataSend 51 01 00 ...", "BroadCastDataReceive 1996",
                 "BroadCastDataReceive 1996", "BroadCastDataReceive 1996", "BroadCastDisconnect"));

  Port().AnswerWith({ReadReply("stale"), ReadReply("stale"), ReadReply("stale"), ReadReply()});
  EXPECT_EQ(Read(), UNIT_E_REPLY_INVALID);
  Forget();
  Port().Calls.Fail("EnableBroadCast", 0x01808999);
  EXPECT_EQ(Read(), 0x01808999u);
  EXPECT_EQ(Steps(), "BroadCastConnect EnableBroadCast BroadCastDisconnect");
}

}  // namespace
}  // namespace ztunit::test

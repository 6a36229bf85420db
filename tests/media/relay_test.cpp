// The host's own data blocks, to motion and general controllers and to T-series targets.
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

const std::string Media[] = {"EtherDirectPlc", "EtherPlc", "SerialYHmi", "SerialTSU1", "SerialPlc", "UsbPlc"};

class Relays : public EthernetTest {
 protected:
  void StartGeneral(const std::string& route) {
    Start(route);
    SetRequestType(Unit, 0x14, 0x56);
  }
  Result Motion(int32_t room = 8) { return Relay(MotionDataSendReceive, "aa 10 cc", room); }
  Result First(int32_t room = 8) { return Relay(GeneralControllerDataSendReceive, "aa 10 cc", room); }
  Result Second() { return Relay(GeneralControllerDataSendReceive2, "aa 10 cc", 8); }
};

TEST_F(Relays, MotionRoutesPassDataOnAndServeNoCpuOperation) {
  for (const std::string_view route : AllRoutes()) {
    if (!route.ends_with("Motion")) continue;
    SCOPED_TRACE(route);
    Reset();
    Parameter.ConnectionType = 1;
    Start(route);
    EXPECT_EQ(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull), Success);
    EXPECT_EQ(Read(), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(RemoteRun(Unit, nullptr), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(Raw("aa", 8), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(Second(), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(Steps(), "");

    Expect("0e 01 | aa 10 cc").Times(2).Reply("01 10 03");
    EXPECT_EQ(Motion(3), Success);
    EXPECT_EQ(Received, "01 10 03");
    EXPECT_EQ(Commands().back().Serial, 0);
    EXPECT_EQ(Motion(2), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 3);
    At(1).EndCode(0x4031);
    EXPECT_EQ(Motion(), MainEnd(0x4031));
  }
}

TEST_F(Relays, GeneralRoutesServeBothExchanges) {
  for (const std::string& medium : Media) {
    SCOPED_TRACE(medium);
    Reset();
    StartGeneral(medium + "TnToVnGeneralController");
    EXPECT_EQ(Motion(), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(SetApplicationType(Unit, 7, 9), Success);

    Expect("14 56 | aa 10 cc").Times(2).Reply("01 10");
    EXPECT_EQ(First(), Success);
    EXPECT_EQ(Received, "01 10");
    EXPECT_EQ(Second(), Success);
    EXPECT_EQ(Received, "01 10");
    EXPECT_EQ(Header().Calls.Take({"HeaderMakeGeneral"}), Like("HeaderMakeGeneral 9 28 ... 7 9"));
    const std::vector<Command> commands = Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].Serial != 0, medium == "UsbPlc");
    EXPECT_NE(commands[1].Serial, 0);

    At(1).EndCode(0x4171);
    EXPECT_EQ(First(), MainEnd(0x4171));
    EXPECT_EQ(SentCodes(), "14 56");
  }
}

TEST_F(Relays, EachLinkHasItsOwnAnswerToALockedPassword) {
  const struct {
    const char* Medium;
    uint32_t DeviceCheckOption;
    Result Expected;
  } cases[] = {{"EtherPlc", 90, Success},          {"EtherDirectPlc", 0, Success},  {"SerialPlc", 90, MainEnd(0xC205)},
               {"UsbPlc", 90, MainEnd(0xC205)},    {"UsbPlc", 89, MainEnd(0xC201)}, {"SerialTSU1", 90, MainEnd(0xC201)},
               {"SerialYHmi", 90, MainEnd(0xC201)}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Medium);
    Reset();
    Parameter.DeviceCheckOption = row.DeviceCheckOption;
    StartGeneral(std::string(row.Medium) + "TnToVnGeneralController");
    On("14 56 ...");
    At(1).EndCode(0xC201);
    EXPECT_EQ(Second(), row.Expected);
    EXPECT_EQ(Steps({"RemotePasswordRelease", "Disconnect"}), row.Expected == Success ? "RemotePasswordRelease" : "");
  }
}

TEST_F(Relays, ATSeriesTargetOnALineMustEchoTheRequest) {
  const auto reply = [](const std::string& endCode, const std::string& echo) {
    return "< 00*6 length 9c 00 04 00 " + endCode + " | " + echo + " 00 00 01 02 >";
  };
  const std::string good = reply("00 00", "14 56 serial");
  const std::string otherSubCode = reply("00 00", "14 57 serial");
  const std::string shortAndLate = "< 00*6 length 9c 00 04 00 00 00 | 14 56 stale 00 00 >";
  const struct {
    std::vector<standin::Delivery> Replies;  // one for each send
    Result Expected;
  } cases[] = {
      {{shortAndLate, UNIT_E_LINE_TIMEOUT, good}, Success},
      {{otherSubCode, otherSubCode, otherSubCode}, UNIT_E_REPLY_INVALID},
      {{"10 02 00 10 03 '01'", UNIT_E_LINE_8503, UNIT_E_LINE_8504}, UNIT_E_LINE_8504},
      {{UNIT_E_REPLY_INVALID}, UNIT_E_REPLY_INVALID},
      {{reply("45 42", "14 56 serial")}, MainEnd(0x4245)},
  };
  for (const char* route : {"SerialPlcTn", "SerialPlcVnToTn", "UsbPlcTn", "UsbPlcVnToTn"}) {
    StartGeneral(route);
    for (const auto& row : cases) {
      SCOPED_TRACE(testing::Message() << route << ", row " << &row - cases);
      for (const standin::Delivery& delivery : row.Replies) Port().AnswerWith({delivery});
      EXPECT_EQ(First(), row.Expected);
      EXPECT_EQ(Received, row.Expected == Success ? "01 02" : "");
      const Lines sends = Sends();
      EXPECT_EQ(sends, Lines(row.Replies.size(), sends.at(0)));
    }

    // A host that fetches the reply later must not have its request carried out three times.
    Expect("14 56 | aa 10 cc").Reply("01 02");
    EXPECT_EQ(First(0), Success);
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "", 8), Success);
    EXPECT_EQ(Received, "01 02");
    EXPECT_EQ(Sends().size(), 1u);
  }
}

TEST_F(Relays, AReplyBeyondTheRoomTellsTheRoomThatItNeeds) {
  for (const char* route : {"SerialPlcTn", "SerialPlcVnToTn", "SerialPlcTnToVnGeneralController",
                            "SerialTSU1TnToVnGeneralController", "SerialYHmiTnToVnGeneralController", "UsbPlcTn"}) {
    SCOPED_TRACE(route);
    StartGeneral(route);
    Expect("14 56 | aa 10 cc").Times(3).Reply("01 02 03 04 05 06");
    EXPECT_EQ(First(2), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 6);
    EXPECT_EQ(First(5), UNIT_E_SIZE);
    EXPECT_EQ(ReplyLength, 6);
    EXPECT_EQ(First(6), Success);
    EXPECT_EQ(Received, "01 02 03 04 05 06");
  }
}

TEST_F(Relays, ARequestThatDoublingWouldPushPastTheBufferIsNotSent) {
  StartGeneral("SerialPlcTn");
  EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "10*2200", 8), UNIT_E_SIZE);
  EXPECT_EQ(ReplyLength, 8);
  EXPECT_EQ(Steps(), "");
}

}  // namespace
}  // namespace ztunit::test

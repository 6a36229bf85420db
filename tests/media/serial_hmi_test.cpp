#include "support/link_test.h"

namespace ztunit::test {
namespace {

using SerialHmi = LinkTest;

TEST_F(SerialHmi, TheTargetTypeThatTheHostPassedDecidesWhatIsRelayed) {
  const struct {
    uint32_t TargetType;
    bool RelaysEverything;
    size_t RequestsFor960Words;
  } cases[] = {{33, true, 1}, {34, false, 1}, {105, false, 2}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.TargetType);
    Reset();
    Parameter.TargetType = row.TargetType;
    Station().RelayModel = 12;
    Start("SerialYHmiTnToVn");
    EXPECT_EQ(uint32_t{Parameter.ConnectionType}, 241u);
    EXPECT_EQ(uint32_t{Parameter.TargetType}, 240u);

    Words words(960);
    int32_t points = 0;
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 960, &points, words.data()), Success);
    EXPECT_EQ(Commands().size(), row.RequestsFor960Words);

    const Result gated = row.RelaysEverything ? Success : UNIT_E_NOT_SUPPORTED;
    On("...");
    EXPECT_EQ(EtherPutoutErr(Unit, 0, 1, 2), gated);
    EXPECT_EQ(Relay(GeneralControllerDataSendReceive, "aa*961", 8), gated);
    EXPECT_EQ(RemoteReset(Unit, nullptr), UNIT_E_NOT_SUPPORTED);
    for (int i = 0; i < 2; ++i) Port().AnswerWith({});
    EXPECT_EQ(Raw("aa*960", 0), Success);
    EXPECT_EQ(Raw("aa*961", 0), gated);
  }
}

// What a record for small requests lowers stays only until an Open with another record.
TEST_F(SerialHmi, EachOpenSettlesTheLimitsFromItsOwnRecord) {
  const struct {
    uint32_t TargetType, Network, Station, OtherStationAccess;
    size_t Requests;
  } records[] = {{105, 0, 255, 0, 2}, {34, 0, 255, 0, 1}, {34, 3, 7, 1, 2}, {34, 0, 255, 0, 1}};
  Station().RelayModel = 12;
  Create("SerialYHmiTnToVn");
  for (const auto& each : records) {
    SCOPED_TRACE(&each - records);
    Parameter.ConnectionType = 1;
    Parameter.TargetType = each.TargetType;
    Parameter.NetworkNumber = each.Network;
    Parameter.StationNumber = each.Station;
    Parameter.OtherStationAccess = each.OtherStationAccess;
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    EXPECT_EQ(RequestsOfAFullRead(), each.Requests);
    EXPECT_EQ(Close(Unit), Success);
  }
}

TEST_F(SerialHmi, AFailedIdentificationLetsGoOfTheLine) {
  const struct {
    uint16_t LinkStatus;
    uint16_t RelayModel;
    uint16_t ModelCode;
    Result Expected;
  } cases[] = {
      {0xB040, 12, 0x4800, UNIT_E_CPU_MISMATCH},  // not a relaying device
      {0xE340, 7, 0x4800, UNIT_E_CPU_MISMATCH},   // a device that is not known
      {0xE340, 12, 0x0001, UNIT_E_CPU_MISMATCH},  // a controller that is not known
      {0xE340, 12, 0x4800, MainEnd(0x4031)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "row " << &row - cases);
    Reset();
    Create("SerialYHmiTnToVn");
    Station().LinkStatus = row.LinkStatus;
    Station().RelayModel = row.RelayModel;
    Plc().Identity.ModelCode = row.ModelCode;
    if (row.Expected != UNIT_E_CPU_MISMATCH) On("01 01 ...").EndCode(0x4031);
    EXPECT_EQ(Open(Unit, &Parameter), row.Expected);
    EXPECT_EQ(Steps({"Open", "Close"}), "Open Close");
    EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);
  }
}

TEST_F(SerialHmi, OnlySilenceRenewsTheLine) {
  Start("SerialYHmiTn");
  Port().AnswerWith({"10 02 00*6 01 00 9c 10 03 '9E'"});
  Port().AnswerWith({});
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Steps({"DataSend", "Open", "Close"}), "DataSend DataSend Close Open DataSend DataSend");

  for (const uint16_t endCode : {0x4006, 0x4245}) {
    At(1).EndCode(endCode);
    EXPECT_EQ(Read(), MainEnd(endCode));
    EXPECT_EQ(Sends().size(), 1u);
  }
}

TEST_F(SerialHmi, AVRU1StationAnswersWithCompatibleEndCodesAndTakesNoKey) {
  Start("SerialYHmiTnToVRU1");
  Expect("04 01 ...").Reply("34 12");
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Word, 0x1234);

  At(1).EndCode(0x4410);
  EXPECT_EQ(Read(), CompatEnd(0x4410));
  EXPECT_EQ(SentCodes(), "04 01, 04 01");
}

}  // namespace
}  // namespace ztunit::test

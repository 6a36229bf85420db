// The controller-network boards: groups of stations, and transient sends.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using Xnet = UnitTest;

constexpr uint16_t TwoWords[] = {0x1010, 0x5678};

TEST_F(Xnet, GroupsAreReachedThroughAnotherStationOnlyWithTargetType12) {
  const RemoteParameter allOfNetwork7{sizeof(RemoteParameter), 255, 1, 0, 0, 7};
  Parameter.StationNumber = 5;
  Start("XnetTn");
  EXPECT_EQ(RemoteStop2(Unit, &allOfNetwork7), UNIT_E_STATION);

  Parameter.TargetType = 12;
  Start("VxsToTn");
  EXPECT_EQ(RemoteStop2(Unit, &allOfNetwork7), UNIT_E_STATION);

  Start("XnetTn");
  Expect("04 01 | a9 ...").To(0, 5);
  Expect("10 02 | 01 00").To(7, 255);
  EXPECT_EQ(RemoteStop2(Unit, &allOfNetwork7), Success);
  EXPECT_EQ(Port().Calls.Take(),
            Like("DataSend ...", "DataReceive 2176", "DataSend ... 3c 00 02 00 | 10 02 00*4 01 00"));
}

TEST_F(Xnet, ATransientSendAwaitsOnlyAnAcknowledgementThatItAskedFor) {
  Parameter.NetworkNumber = 3;
  Parameter.StationNumber = 9;
  Start("XnetpTn");
  const std::string header = "DataSend 00 00 89 03 09 ff 03 00*23 10 00 | ";
  const std::string rest = " 0e 00*4 03 00 0a 00 02 00 10 10 78 56";

  Port().AnswerWith({"00*32 94 0e 00 00 00 00"});
  EXPECT_EQ(VnYSendExist(Unit, 4, 20, 2, TwoWords), Success);
  EXPECT_EQ(Header().Calls.Take({"HeaderMakeVnYSend"}), Like("HeaderMakeVnYSend 16 4 20"));
  EXPECT_EQ(Port().Calls.Take(), Like(header + "14" + rest, "DataReceive 4224"));

  Port().AnswerWith({});
  EXPECT_EQ(VnYSendNone(Unit, 4, 20, 2, TwoWords), Success);
  EXPECT_EQ(Port().Calls.Take(), Like(header + "34" + rest));

  Port().AnswerWith({"00*32 94 0e 00 00 01 f1"});
  EXPECT_EQ(VnYSendExist(Unit, 4, 20, 2, TwoWords), CompatEnd(0xF101));
  // Behind the driver's count lies the request.
  for (const char* cut : {"00*32 94 0e 00 00 01", ""}) {
    Port().AnswerWith({cut});
    EXPECT_EQ(VnYSendExist(Unit, 4, 20, 2, TwoWords), UNIT_E_REPLY_INVALID) << cut;
  }
  RequestCancel(Unit, 1);
  Port().AnswerWith({"00*38"});
  EXPECT_EQ(VnYSendExist(Unit, 4, 20, 2, TwoWords), UNIT_E_CANCELLED);
}

TEST_F(Xnet, ATransientSendMustFitTheFrame) {
  const Words words(2100);
  for (const auto& [route, most] : {std::pair("XnetTn", 2090), std::pair("XnetkTn", 2099)}) {
    Start(route);
    for (const int32_t count : {most + 1, -1, INT32_MAX}) {
      EXPECT_EQ(VnYSendExist(Unit, 1, 1, count, words.data()), UNIT_E_SIZE) << route;
    }
    EXPECT_EQ(Port().Calls.Take(), Lines());
    Port().AnswerWith({"00*38"});
    EXPECT_EQ(VnYSendExist(Unit, 1, 1, most, words.data()), Success) << route;
    Close(Unit);
    EXPECT_EQ(VnYSendExist(Unit, 1, 1, 1, words.data()), UNIT_E_NOT_OPEN) << route;
  }
}

TEST_F(Xnet, AChannelSendIsARecordThatTheBoardAlwaysAnswers) {
  Parameter.NetworkNumber = 3;
  Parameter.StationNumber = 0;
  for (const auto& [timeOut, seconds] : {std::pair(15'000, 0), {15'001, 15}, {359'999, 359}, {900'000, 360}}) {
    Parameter.TimeOut = timeOut;
    Start("XnetkTn");
    Port().AnswerWith({"00*8"});
    EXPECT_EQ(VnYSendExist(Unit, 0x10004, 8, 2, TwoWords), Success);
    EXPECT_EQ(Port().Calls.Take(), Like("DataSend 00 34 00*4 | 01 00 00 00 08 00 04 00 03 00 7d 00 00 00 03 00 " +
                                            Le16(seconds) + " 02 00 10 10 78 56",
                                        "DataReceive 8"));
  }

  Port().AnswerWith({"00*6 52 00"});
  EXPECT_EQ(VnYSendNone(Unit, 4, 1, 0, nullptr), 0x01070052u);
  EXPECT_EQ(VnYSendNone(Unit, 4, 0, 0, nullptr), UNIT_E_TARGET);
  EXPECT_EQ(VnYSendNone(Unit, 4, 9, 0, nullptr), UNIT_E_TARGET);
  EXPECT_EQ(Port().Calls.Take(), Like("DataSend 00 34 00*4 | 00*4 01 00 ?? ?? ... 68 01 00 00", "DataReceive 8"));

  // Behind the driver's count lies the record, whose flag stands where the end code would.
  for (const auto send : {VnYSendExist, VnYSendNone}) {
    for (const char* cut : {"00*7", "00*4", ""}) {
      Port().AnswerWith({cut});
      EXPECT_EQ(send(Unit, 4, 1, 0, nullptr), UNIT_E_REPLY_INVALID) << cut;
    }
  }
}

}  // namespace
}  // namespace ztunit::test

// What the Vxs board adds: its own state, its buffer memory, and the network tests.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using Vxs = UnitTest;

TEST_F(Vxs, ItsStateIsHandedOutOnlyAfterSuccess) {
  const struct {
    Result (*Read)(ZtUnit*, void*);
    const char* Command;
    size_t Size;
  } cases[] = {{LEDRead, "00 0e", 22}, {VersionRead, "00 10", 32}, {SwitchInformationRead, "00 15", 4}};
  Parameter.ModuleIoNumber = 0x3E3;
  Start("VxsToTn");
  for (const auto& each : cases) {
    ByteVector state(each.Size);
    Port().AnswerWith({"00*6 01 00 ee*32"});
    EXPECT_EQ(each.Read(Unit, state.data()), 0x010E0001u);
    EXPECT_EQ(state, ByteVector(each.Size));

    // The driver's count ends the reply.
    for (const std::string& cut : {"00*8 " + ToHex(SomeBytes(each.Size - 1)), std::string("00*7")}) {
      Port().AnswerWith({cut});
      EXPECT_EQ(each.Read(Unit, state.data()), UNIT_E_REPLY_INVALID);
      EXPECT_EQ(state, ByteVector(each.Size));
    }

    Forget();
    Port().AnswerWith({"00*8 " + ToHex(SomeBytes(each.Size))});
    EXPECT_EQ(each.Read(Unit, state.data()), Success);
    EXPECT_EQ(state, SomeBytes(each.Size));
    EXPECT_EQ(Port().Calls.Take(),
              Like("DataSend " + std::string(each.Command) + " 00*4", "DataReceive " + std::to_string(each.Size + 8)));
  }
}

TEST_F(Vxs, OnlyAUnitOpenedToTheOwnStationReachesTheBoard) {
  for (const Destination& target : {Destination{1, 255}, Destination{0, 5}, Destination{0, 255, 0x3E4}}) {
    Parameter.NetworkNumber = target.Network;
    Parameter.StationNumber = target.Station;
    Parameter.ModuleIoNumber = target.Io;
    Create("VxsToTn");
    ASSERT_EQ(Open(Unit, &Parameter), Success);
    Words words(11);
    EXPECT_EQ(LEDRead(Unit, words.data()), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(BufferRead(Unit, 1, 1, words.data()), UNIT_E_NOT_SUPPORTED);
  }
  EXPECT_EQ(Port().Calls.Count("DataSend"), 0u);
}

TEST_F(Vxs, TheDriverIsToldWhereTheHostsWordsAre) {
  Start("VxsToTn");
  Words words(32'768);
  const uint16_t* const place = words.data();
  const std::string pointer = ToHex(&place, sizeof place);

  Port().AnswerWith({"00*8"});
  EXPECT_EQ(BufferRead(Unit, 0xFFFE, 1, words.data()), Success);
  Port().AnswerWith({"00*6 34 12"});
  EXPECT_EQ(BufferWrite(Unit, 0, 32'768, place), 0x010E1234u);

  EXPECT_EQ(BufferRead(Unit, 0x10000, 1, words.data()), UNIT_E_ADDRESS);
  EXPECT_EQ(BufferRead(Unit, 3, 1, words.data()), UNIT_E_ADDRESS);
  EXPECT_EQ(BufferRead(Unit, 0xFFFE, 2, words.data()), UNIT_E_SIZE);
  for (const int32_t count : {0, -1, 32'769}) EXPECT_EQ(BufferWrite(Unit, 0, count, place), UNIT_E_SIZE);
  EXPECT_EQ(BufferRead(Unit, 0, 1, nullptr), UNIT_E_MEMORY_LOCK);
  EXPECT_EQ(Port().Calls.Take(), Like("DataSend 00 72 00*4 | fe ff 00 00 02 00 00 00 " + pointer, "DataReceive 8",
                                      "DataSend 00 73 00*4 | 00*4 00 00 01 00 " + pointer, "DataReceive 8"));

  // Behind the driver's count lies the request, with the address where the end code would be.
  Port().AnswerWith({"00*4"});
  EXPECT_EQ(BufferRead(Unit, 0x10, 1, words.data()), UNIT_E_REPLY_INVALID);
}

TEST_F(Vxs, ItAloneRunsTheNetworkTests) {
  Plc().Tables[WorkTables::Stations] = {1, 1, 0x0C, 0, 3, 0, 9, 0};
  ByteVector data(1000, 0x10);
  uint32_t length = 0;
  int32_t echoed = 0;
  char address[16];
  Start("XnetTn");
  EXPECT_EQ(LoopTest(Unit, 1, 16, &length, data.data()), UNIT_E_NOT_SUPPORTED);

  Start("VxsToTn");
  Expect("06 21 | 00*4 02 00 10 10").Reply("ff fe fd fc 02 00 10 10");
  EXPECT_EQ(EtherTurnTest(Unit, 0, 0, 255, 2, data.data(), &echoed, address), Success);
  Expect("02 10 10 00 |").To(3, 9).Reply("'abc'");
  EXPECT_EQ(LoopTest(Unit, 1, 16, &length, data.data()), Success);
  EXPECT_EQ(std::string(data.begin(), data.begin() + length), "abc");
  for (const Command& command : Commands()) EXPECT_EQ(command.Serial, 0);
}

}  // namespace
}  // namespace ztunit::test

// The operation history and the intelligent units' error log.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class OperationHistory : public UnitTest {
 protected:
  static std::string Reply(uint32_t newest, uint32_t oldest, uint32_t byteCount, const std::string& area) {
    return Le32(newest) + Le32(1) + Le32(oldest) + Le32(1) + Le16(byteCount) + Le16(Hex(area).size()) + area;
  }

  // From position 0x100001000 down, with 0x100000100 as the oldest known.
  Result Read(int32_t size) {
    Buffer.assign(size, 0);
    return OperationHistoryDataRead(Unit, 0x1000, 1, 0x100, 1, size, Buffer.data(), &First, &Last, &Total);
  }

  ByteVector Buffer;
  uint64_t First = 0, Last = 0;
  uint32_t Total = 0;
};

TEST_F(OperationHistory, PositionsAreComparedInAllTheirBits) {
  Start();
  Expect("0b 30 |").Reply("ee ee" + Le32(1) + Le32(2) + Le32(9) + Le32(1));
  EXPECT_EQ(OperationHistoryAddressRead(Unit, &First, &Last), Success);
  EXPECT_EQ(First, 0x200000001u);
  Expect("0b 30 |").Reply("ee ee" + Le32(9) + Le32(1) + Le32(1) + Le32(2));
  EXPECT_EQ(OperationHistoryAddressRead(Unit, &First, &Last), UNIT_E_HISTORY_RANGE);
  Expect("0b 32 |");
  EXPECT_EQ(OperationHistoryAddressClear(Unit), Success);
}

TEST_F(OperationHistory, RecordsComeNewestFirstAndACutOneIsAskedForAgain) {
  Start();
  Expect("0b 31 | 00 10 00 00 01 00 00 00" + Le16(1900))
      .Reply(Reply(0x1000, 0x100, 1896, "cc*4 | bb*1890" + Le16(946) + "| aa aa 02 00"));
  Expect("0b 31 | 98 08 00 00 01 00 00 00 06 00").Reply(Reply(0x1010, 0x100, 6, "cc*4 03 00"));
  EXPECT_EQ(Read(1902), Success);
  EXPECT_EQ(Total, 1902u);
  EXPECT_EQ(First, 0x100001010u);
  EXPECT_EQ(Buffer, Like("aa aa 02 00 | bb*1890 b2 03 | cc*4 03 00"));
}

TEST_F(OperationHistory, TheWalkEndsWhereTheHistoryDoes) {
  const std::string record = "00*4 aa aa 02 00";
  const struct {
    const char* Case;
    std::string Reply;
    Result Expected;
    uint32_t Total;
    size_t Requests;
  } rows[] = {
      {"a later request fails", Reply(0x1000, 0x100, 4, record), MainEnd(0x4002), 4, 2},
      {"a smaller area", Reply(0x1000, 0x100, 4, "aa aa 02 00"), Success, 4, 1},
      {"cleared meanwhile", Reply(0x0FFF, 0x100, 4, record), Success, 4, 1},
      {"the rest overwritten", Reply(0x1000, 0x104, 4, record), Success, 4, 1},
      {"all overwritten", Reply(0x1000, 0x108, 4, record), Success, 4, 1},
      {"empty", Reply(0x1000, 0x100, 0, "00*8"), UNIT_E_HISTORY_EMPTY, 0, 1},
      {"a record of no length", Reply(0x1000, 0x100, 4, "00*8"), UNIT_E_HISTORY_RECORD, 0, 1},
      {"a record beyond the area", Reply(0x1000, 0x100, 4, "aa aa 03 00"), UNIT_E_REPLY_INVALID, 0, 1},
      {"a record past the byte count", Reply(0x1000, 0x100, 6, "bb bb 02 00 aa aa 02 00"), UNIT_E_REPLY_INVALID, 0, 1},
      {"more than the buffer", Reply(0x1000, 0x100, 10, "aa*8 05 00"), UNIT_E_REPLY_INVALID, 0, 1},
  };
  Start();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Case);
    At(1).Reply(row.Reply);
    EXPECT_EQ(Read(8), row.Expected);
    EXPECT_EQ(Total, row.Total);
    EXPECT_EQ(Commands().size(), row.Requests);
  }
}

// The first reply leaves 8 bytes to read, and the second request asks for the 4 that are still missing.
TEST_F(OperationHistory, ALaterRequestGetsNoMoreRoomThanItAsksFor) {
  Start();
  Expect("0b 31 | 00 10 00 00 01 00 00 00 0c 00").Reply(Reply(0x1000, 0x104, 4, "00*8 aa aa 02 00"));
  Expect("0b 31 | fc 0f 00 00 01 00 00 00 04 00").Reply(Reply(0x0FFC, 0x104, 8, "cc cc 02 00 bb bb 02 00"));
  EXPECT_EQ(Read(12), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(Total, 4u);
  EXPECT_EQ(Buffer, Like("aa aa 02 00 00*8"));
}

class ErrorLog : public UnitTest {
 protected:
  void SetUp() override {
    Plc().Tables[WorkTables::Support][7] = 0x800;
    Start();
    On("0b 13 |").Reply("01 00 05 00 06 00");
  }

  Result Read(int32_t first, int32_t wanted) {
    Count = wanted;
    void* records = nullptr;
    const Result result =
        IntelligentUnitErrorLogDataRead(Unit, first, &Count, &Size, &records, &State[0], &State[1], &State[2], &Next);
    Records = records != nullptr ? ToHex(records, Size) : "none";
    HostFree(records);
    return result;
  }

  int32_t Count = 0;
  uint32_t Size = 0, Next = 0;
  std::array<uint32_t, 3> State{};
  std::string Records;
};

TEST_F(ErrorLog, ReadingFollowsTheNumbersThatTheControllerGives) {
  RequestCancel(Unit, 1);
  Expect("0b 14 | 07 00 1c 00").Reply("01 00 1c 00 00 00 f0 00 aa*1792");
  Expect("0b 14 | f0 00 1c 00").Reply("01 00 02 00 00 00 03 00 bb*128");
  EXPECT_EQ(Read(7, 100), Success);
  EXPECT_EQ(SentCodes(), "0b 13, 0b 14, 0b 14, 0b 13");
  EXPECT_EQ(Records, Like("aa*1792 bb*128"));
  EXPECT_EQ(Count, 30);
  EXPECT_EQ(Next, 3u);
  EXPECT_EQ(State, (std::array<uint32_t, 3>{1, 6, 5}));
}

TEST_F(ErrorLog, AFailureHandsNothingOver) {
  EXPECT_EQ(Read(65535, 1), UNIT_E_LOG_NUMBER);
  EXPECT_EQ(Read(1, 0), UNIT_E_SIZE);
  At(1).Reply("02 00 00*4");
  EXPECT_EQ(Read(1, 1), UNIT_E_LOG_KIND);
  EXPECT_EQ(SentCodes(), "0b 13");

  for (const auto& [reply, expected] : {std::pair{"01 00 02 00 00*4 aa*128", UNIT_E_REPLY_INVALID},
                                        {"01 00 01 00 00*4 aa*63", UNIT_E_REPLY_INVALID},
                                        {"02 00 01 00 00*4 aa*64", UNIT_E_LOG_KIND}}) {
    At(2).Reply(reply);
    EXPECT_EQ(Read(1, 1), expected);
    EXPECT_EQ(Records, "none");
  }
  Expect("0b 14 ...").Reply("01 00 1c 00 00*4 aa*1792").Run([&] { RequestCancel(Unit, 1); });
  EXPECT_EQ(Read(1, 100), UNIT_E_CANCELLED);
  EXPECT_EQ(Records, "none");
}

}  // namespace
}  // namespace ztunit::test

// What a controller tells of itself and of its slots.
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Information : public UnitTest {
 protected:
  // Answers every read of an information item out of these words.
  void Item(uint16_t item, const Words& words) {
    On("0b 05 |" + Le16(item) + "...").Reply([words](const Command& command) {
      Fields fields(command);
      const uint16_t start = fields.Skip(2).U16();
      Answer answer;
      for (uint16_t i = 0, count = fields.U16(); i < count; ++i) answer.U16(words.at(start + i));
      return answer;
    });
  }

  static Words Slice(const Words& words, size_t start, size_t count) {
    return Words(words.begin() + start, words.begin() + start + count);
  }
};

TEST_F(Information, StatusNamesKnownStatesAndRoundsTimesUp) {
  Plc().Devices.Set("SD200", {0x12, 0, 0, 0x27});
  Plc().Devices.Set("SD520", {20, 0, 0, 0, 10, 1, 30, 900});
  Start("EtherPlcTnToVn");
  StatusInformation status{0, 0x55, 0, 0, 0, 0};
  EXPECT_EQ(StatusInformationRead(Unit, &status), Success);
  EXPECT_EQ(ToHex(&status, sizeof status), Like("0e 00 00 00 | 55 00 04 00 | 0b 00 14 00 1f 00"));
  EXPECT_EQ(SentCodes(), "04 03");
}

TEST_F(Information, CardInformationComesFromThreeTables) {
  const Words words = SomeWords(70);
  for (const uint16_t table : {4, 5, 6}) Plc().Tables[table] = Slice(words, table, 64);
  Start("EtherPlcTnToVnY");

  Words areas[] = {Words(64), Words(64), Words(64)};
  EXPECT_EQ(CardInformationEXRead(Unit, areas[0].data(), areas[1].data(), areas[2].data()), Success);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(areas[i], Slice(words, 4 + i, 64));
}

TEST_F(Information, WorkTablesArriveWhole) {
  const Words words = SomeWords(261);
  for (const auto& [route, operation, count] : {std::tuple{"EtherPlcTnToVn", &ErrorInformationRead, 27u},
                                                {"EtherPlcTnToVn", IntProgramListDataRead, 261u},
                                                {"EtherPlcTnToVnY", IntProgramListDataRead, 53u}}) {
    Reset();
    Plc().Tables[10] = Plc().Tables[24] = words;
    Start(route);
    uint32_t size = 0;
    EXPECT_EQ(operation(Unit, &size, nullptr), Success);
    EXPECT_EQ(SentCodes(), "");
    Words read(size / 2);
    EXPECT_EQ(operation(Unit, &size, read.data()), Success);
    EXPECT_EQ(size, 2 * count);
    EXPECT_EQ(read, Slice(words, 0, count));
  }
}

TEST_F(Information, FixedItemsHaveTheirNumberAndLength) {
  Start();
  const std::tuple<decltype(SupportFunctionRead)*, uint16_t, size_t> rows[] = {
      {SupportFunctionRead, 0x106, 20},
      {PowerUnitInformationRead, 0x107, 32},
      {InstantaneousPowerFailureCountRead, 0x108, 16}};
  for (const auto& [operation, item, count] : rows) {
    Item(item, SomeWords(count));
    Words read(count);
    EXPECT_EQ(operation(Unit, read.data()), Success);
    EXPECT_EQ(read, SomeWords(count));
    EXPECT_EQ(Sent(), Like("0b 05 |" + Le16(item) + "00 00" + Le16(count) + "00 00"));
  }

  Item(0x105, {1, 2, 3, 4, 5, 6});
  Words rest(4);
  MultipleCpuInformation cpus{0xFFFFFFFF, 0, rest.data()};
  EXPECT_EQ(MultipleCpuInformationRead(Unit, &cpus), Success);
  EXPECT_EQ(ToHex(&cpus, 6), "01 00 00 00 02 00");
  EXPECT_EQ(rest, (Words{3, 4, 5, 6}));
  At(1).Reply("00*10");
  EXPECT_EQ(MultipleCpuInformationRead(Unit, &cpus), UNIT_E_REPLY_INVALID);
}

TEST_F(Information, OnlyTheSelectedSlotsAreDelivered) {
  Plc().Tables[WorkTables::Support][5] = 0x4000;
  Start();
  const Words item = SomeWords(65 * 21);
  for (const uint16_t number : {0x101, 0x102, 0x103, 0x109}) Item(number, item);
  Words block(8), list(2), entries(42), extra(21);

  const SystemConstructionRequest construction{0x22, 62, 2, {nullptr, block.data()}, {{}, {}, {}, list.data()}};
  EXPECT_EQ(SystemConstructionRead(Unit, &construction), Success);
  EXPECT_EQ(block, Slice(item, 8, 8));
  EXPECT_EQ(list, Slice(item, 208 + 62, 2));

  uint16_t word = 0;
  SystemStatusRequest status{3, 62, 2, &word, list.data()};
  EXPECT_EQ(SystemStatusRead(Unit, &status), Success);
  EXPECT_EQ(word, item[0]);
  EXPECT_EQ(list, Slice(item, 63, 2));

  EXPECT_EQ(UnitCreation2Read(Unit, 5, 2, list.data()), Success);
  EXPECT_EQ(list, Slice(item, 5, 2));

  const UnitInformationRequest slots{3, 2, entries.data()}, behind{0, 1, extra.data()};
  EXPECT_EQ(UnitInformationRead(Unit, &slots, &behind), Success);
  EXPECT_EQ(entries, Slice(item, 63, 42));
  EXPECT_EQ(extra, Slice(item, 64 * 21, 21));

  Forget();
  EXPECT_EQ(UnitInformationRead(Unit, &slots, &slots), UNIT_E_TARGET);
  EXPECT_EQ(UnitCreation2Read(Unit, -1, 1, list.data()), UNIT_E_TARGET);
  for (const auto& [request, expected] : {std::pair{SystemStatusRequest{4, 0, 1, {}, {}}, UNIT_E_UNIT_INFO},
                                          {{2, 64, 1, {}, {}}, UNIT_E_TARGET},
                                          {{2, 63, 2, {}, {}}, UNIT_E_SIZE},
                                          {{2, 0, 0, {}, {}}, UNIT_E_SIZE}}) {
    EXPECT_EQ(SystemStatusRead(Unit, &request), expected);
  }
  EXPECT_EQ(SentCodes(), "");
}

TEST_F(Information, AUnitsListIsMeasuredPartByPart) {
  Start();
  const Words list = {2, 9, 9, 1, 9, 0, 3, 9, 9, 9, 77, 2, 9, 9, 88};
  Words item(8, 0x1234);
  item.insert(item.end(), list.begin(), list.end());
  Item(0x104, item);

  Words status(8), read(list.size());
  UnitStatusRequest request{3, 7, status.data(), 0, nullptr};
  EXPECT_EQ(UnitStatusRead(Unit, &request), Success);
  EXPECT_EQ(status, Words(8, 0x1234));
  EXPECT_EQ(+request.Count, 15);
  EXPECT_EQ(Sent().back(), Like("0b 05 | 04 01 13 00 01 00 01 00 07 00"));

  request = {2, 7, nullptr, -1, read.data()};
  EXPECT_EQ(UnitStatusRead(Unit, &request), Success);
  EXPECT_EQ(read, list);
  request.Count = 16;
  EXPECT_EQ(UnitStatusRead(Unit, &request), UNIT_E_SIZE);
}

TEST_F(Information, ACountedItemNeedsItsRoom) {
  Start("EtherPlcTnToVnZ");
  const Words item = {2, 0xAAAA, 0xBBBB};
  Item(0x10A, item);
  Item(0x10C, item);
  const auto check = [&](auto operation, auto size, const std::string& number) {
    Words read(3);
    EXPECT_EQ(operation(Unit, 0xFFFFFFFF, &size, read.data()), UNIT_E_SIZE);
    EXPECT_EQ(static_cast<int>(size), 5);
    EXPECT_EQ(Sent(), Like("0b 05 |" + number + "00 00 01 00 00 00"));
    EXPECT_EQ(operation(Unit, 0x20, &size, nullptr), Success);
    EXPECT_EQ(operation(Unit, 0x20, &size, read.data()), Success);
    EXPECT_EQ(read, item);
    EXPECT_EQ(Sent().back(), Like("0b 05 |" + number + "00 00 03 00 01 00 20 00"));
  };
  check(ProductNumberInformationRead, int32_t{5}, Le16(0x10A));
  check(ExtSRAMInformationRead, uint32_t{5}, Le16(0x10C));
}

TEST_F(Information, ADrivesCapacityIsAskedForWithABlankKeyword) {
  Start();
  DriveCapacity capacity{};
  Expect("18 0b | ' '*4 02 00").Reply("01 00 02 00 03 00 04 00 00 40 05 00 00 50");
  EXPECT_EQ(DriveCapacityInformationGet(Unit, 2, &capacity), Success);
  Expect("18 0b ...").Reply("ee*13");
  EXPECT_EQ(DriveCapacityInformationGet(Unit, 2, &capacity), UNIT_E_REPLY_INVALID);
  EXPECT_EQ(ToHex(&capacity, sizeof capacity), Like("01 00 02 00 03 00 04 00 00 40 05 00 00 50"));
}

TEST_F(Information, TheSpeedIsTheConnectedCpusOrZeroWhenItRefuses) {
  Parameter.NetworkNumber = 2;
  Parameter.StationNumber = 3;
  Start("SerialPlcTnToVn");
  const char* const read = "04 01 | a9 00 64 00 00 00 01 00";
  uint32_t link = 0, speed = 0;
  Expect(read).To(0, 255).Reply(Le16(1152));
  EXPECT_EQ(BaudrateStatusRead(Unit, &link, &speed), Success);
  EXPECT_EQ(speed, 115'200u);
  Expect(read).EndCode(0x4031);
  EXPECT_EQ(BaudrateStatusRead(Unit, &link, &speed), Success);
  EXPECT_EQ(speed, 0u);
  Expect(read).EndCode(0x7100);
  EXPECT_NE(BaudrateStatusRead(Unit, &link, &speed), Success);
  Expect("10 02 ...").To(2, 3);
  EXPECT_EQ(RemoteStop(Unit, nullptr), Success);
}

}  // namespace
}  // namespace ztunit::test

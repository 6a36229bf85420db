#include <functional>

#include "diagnostics/diagnostics_test.h"

namespace ztunit::test {
namespace {

using ModuleDiagnostics = DiagnosticsTest;

TEST_F(ModuleDiagnostics, EachRequestGoesToItsModuleOrStationAndTheRouteComesBack) {
  const ByteVector block = SomeBytes(100);
  const uint32_t own = 255, several[] = {5, 7}, withMaster[] = {0, 3}, groups[] = {129, 160};
  uint32_t first = 0, second = 0;
  const struct {
    std::function<Result()> Call;
    std::string Request;
    uint8_t Network, Station;
  } cases[] = {
      {[&] { return NetworkMonitorXnetK(Unit, 1, &Length, Data.data()); }, "02 01 |", 3, 9},
      {[&] { return StationMonitorXnetK(Unit, 3, 40, &Length, Data.data()); }, "02 02 |", 5, 40},
      {[&] { return ClearErrorCountXnetK(Unit, 1, 0x0102); }, "03 01 | 02 01", 3, 9},
      {[&] { return NetworkTestXnetK(Unit, 1, 0, nullptr, 0, 2); }, "01 14 | 01 00 00 00", 3, 9},
      {[&] { return NetworkTestXnetK(Unit, 1, 1, &own, 1, 1); }, "01 11 | 00 09 00 00", 3, 9},
      {[&] { return NetworkTestXnetK(Unit, 1, 1, several, 2, 0); }, "01 16 | 00*4 50 00*31", 3, 9},
      {[&] { return NetworkTestXnetK(Unit, 1, 2, groups, 2, 1); }, "01 17 | 00*4 01 00 00 80", 3, 9},
      {[&] { return NetworkTestCCIEF(Unit, 2, 1, withMaster, 2, 1); }, "01 15 | 00*4 04 00*14 10 00*16", 7, 125},
      {[&] { return NetworkInformationGetCCIEF(Unit, 2, &Length, nullptr); }, "02 11 |", 7, 125},
      {[&] { return SelectStInformationGetCCIEF(Unit, 2, 120, &Length, Data.data()); }, "02 12 |", 7, 120},
      {[&] { return SelectStInformationGetCCIEF2(Unit, 2, 120, &Length, Data.data()); }, "02 22 | 78 00", 7, 125},
      {[&] { return AliasInfoGetCCIEF(Unit, 1, &Length, Data.data()); }, "02 1b | 00 00", 6, 1},
      {[&] { return CableTestCCIEF(Unit, 2, 4, &Length, Data.data()); }, "02 50 |", 7, 4},
      {[&] { return DeleteDisconnectStationCCIEF(Unit, 2); }, "02 18 |", 7, 125},
      {[&] { return EventHistoryClearCCIEF(Unit, 2, 4, 65535); }, "03 11 | ff ff", 7, 4},
      {[&] { return CountEventHistoryGetCCIEF2(Unit, 2, 4, 9, &first, &second); }, "03 12 | 09 00", 7, 4},
      {[&] { return EventHistoryContentsGetCCIEF(Unit, 2, 4, 1, 2, &Length, Data.data()); }, "03 13 | 01 00 02 00", 7,
       4},
      {[&] { return EventHistorySettingSetCCIEF(Unit, 2, 4, "ABCDEF"); }, "03 14 | 'ABCDEF'", 7, 4},
      {[&] { return EventHistorySettingGetCCIEF(Unit, 2, 4, Data.data()); }, "03 15 | 00*6", 7, 4},
      {[&] { return StationNumberChangeCCIEF(Unit, 2, "ABCDEF", 33); }, "04 12 | 'ABCDEF' 21 00", 7, 125},
      {[&] { return TempErrorInvalidStationSetCCIEF(Unit, 2, 1, "0123456789abcdef"); },
       "04 04 | 01 00 '0123456789abcde' 00", 7, 125},
      {[&] {
         return IPCommunicationTest(Unit, 0, "1.2.3.4", "192.168.008.21", block.data(), 6, 3, &Length, Data.data());
       },
       "02 60 | 06 00 1e 00 00 00 04 03 02 01 15 08 a8 c0 00 00 " + ToHex(block), 8, 21},
  };
  for (const char* route : {"EtherPlcTn", "SerialPlcTn"}) {
    Reset();
    StartWithModules(route);
    for (const auto& each : cases) {
      SCOPED_TRACE(route + (" " + each.Request));
      Expect(each.Request).To(each.Network, each.Station).Reply("01 00 02 00 03 00");
      EXPECT_EQ(each.Call(), Success);
      ExpectRouteBack();
      EXPECT_EQ(TakeFaults(), Lines());
    }
  }
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(second, 2u);
  EXPECT_EQ(Answered(), Like("01 00 02 00 03 00"));
}

TEST_F(ModuleDiagnostics, BadArgumentsAreRefusedBeforeAnythingIsSent) {
  StartWithModules();
  const uint32_t zero = 0, high = 121, group = 161;
  EXPECT_EQ(NetworkMonitorXnetK(Unit, 5, &Length, nullptr), UNIT_E_TARGET);
  EXPECT_EQ(NetworkTestXnetK(Unit, 1, 1, &zero, 1, 0), UNIT_E_STATION);
  EXPECT_EQ(NetworkTestXnetK(Unit, 1, 1, nullptr, 1, 0), UNIT_E_STATION);
  EXPECT_EQ(NetworkTestCCIEF(Unit, 1, 1, &high, 1, 0), UNIT_E_STATION);
  EXPECT_EQ(NetworkTestCCIEF(Unit, 1, 2, &group, 1, 0), UNIT_E_STATION);
  EXPECT_EQ(NetworkTestCCIEF(Unit, 1, 0, nullptr, 0, 3), UNIT_E_NETWORK_TEST_MODE);
  EXPECT_EQ(CableTestCCIEF(Unit, 65, 121, &Length, nullptr), UNIT_E_TARGET);
  EXPECT_EQ(CableTestCCIEF(Unit, 64, 121, &Length, nullptr), UNIT_E_STATION);
  EXPECT_EQ(EventHistoryClearCCIEF(Unit, 1, 125, 5), UNIT_E_MODE);
  EXPECT_EQ(TempReserveStationReleaseSetCCIEF(Unit, 1, 2, Data.data()), UNIT_E_MODE);
  EXPECT_EQ(AliasInfoGetCCIEF(Unit, 1, &Length, nullptr), UNIT_E_OUT_OF_MEMORY);
  EXPECT_EQ(Sent(), Lines());

  EXPECT_EQ(NetworkMonitorXnetK(Unit, 2, &Length, nullptr), UNIT_E_TARGET) << "an empty channel";
  EXPECT_EQ(NetworkCreationGetCCIEF(Unit, 3, &Length, nullptr), UNIT_E_TARGET) << "beyond the table";

  Parameter.NetworkNumber = 2;
  Parameter.StationNumber = 4;
  Start();
  EXPECT_EQ(NetworkInformationGetCCIEF(Unit, 1, &Length, nullptr), UNIT_E_NOT_SUPPORTED);
  EXPECT_EQ(StationMonitorXnetK(Unit, 1, 1, &Length, nullptr), UNIT_E_NOT_SUPPORTED);
}

TEST_F(ModuleDiagnostics, TheConnectionsAreJoinedFromThreeAnswers) {
  StartWithModules();
  On("02 03 |").Reply("a0 a1 33*748");
  On("02 04 |").Reply("b0 b1 44 45");
  Expect("02 05 |").Reply("c0 c1 55 56");
  uint32_t hasOrder = 7;
  EXPECT_EQ(ConnectionOrderInformationGetXnetK(Unit, 1, &Length, Data.data(), &hasOrder), Success);
  EXPECT_EQ(Answered(), Like("a0 c1 33*748 55 56 00*510 44 45"));
  EXPECT_EQ(hasOrder, 1u);

  Expect("02 05 |").EndCode(0xE21E);
  EXPECT_EQ(ConnectionOrderInformationGetXnetK(Unit, 1, &Length, Data.data(), &hasOrder), Success);
  EXPECT_EQ(Answered(), Like("a0 00 33*748 00*512 44 45"));
  EXPECT_EQ(hasOrder, 0u);

  EXPECT_EQ(ConnectionInformationGetXnetK(Unit, 1, &Length, Data.data()), Success);
  EXPECT_EQ(Answered(), Like("a0 a1 33*748 44 45"));
}

TEST_F(ModuleDiagnostics, AnswersThatDoNotFitAreInvalid) {
  StartWithModules("SerialPlcTn");
  Expect("02 03 |").Reply("00*750");
  Expect("02 04 |").Reply("00*3477");
  EXPECT_EQ(ConnectionInformationGetXnetK(Unit, 1, &Length, Data.data()), UNIT_E_REPLY_INVALID);
  Expect("02 03 |").Reply("00*749");
  EXPECT_EQ(ConnectionInformationGetXnetK(Unit, 1, &Length, Data.data()), UNIT_E_REPLY_INVALID);
  Expect("02 03 |").Reply("00*750");
  Expect("02 04 |").Reply("00");
  EXPECT_EQ(ConnectionInformationGetXnetK(Unit, 1, &Length, Data.data()), UNIT_E_REPLY_INVALID);

  ByteVector aliases(ZT_CCIEF_ALIAS_SIZE);
  Expect("02 1b ...").Reply("11*1225");
  EXPECT_EQ(AliasInfoGetCCIEF(Unit, 1, &Length, aliases.data()), UNIT_E_REPLY_INVALID);
  ExpectRouteBack();

  // The length that the controller has stated for its table of modules.
  Cpu().WorkItems[2 * WorkTables::Stations] = 0x10000;
  EXPECT_EQ(NetworkMonitorXnetK(Unit, 1, &Length, Data.data()), UNIT_E_REPLY_INVALID);
}

}  // namespace
}  // namespace ztunit::test

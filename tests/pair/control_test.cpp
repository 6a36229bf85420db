#include "pair/pair_test.h"

namespace ztunit::test {
namespace {

// Stations 4 and 5 of network 2 are a pair on Ethernet, stations 8 and 9 of network 3 one on a controller network.
TransientPathRecord Paths(const char* ethernetHead = "04 03") {
  TransientPathRecord record{};
  const ByteVector bytes =
      Hex(std::string("03 00 02 2b 00 00 | ") + ethernetHead +
          " 00*4 02 04 00*4 00*4 02 07 00*4 | 00*20 | 00*4 02 04 01 00 a8 c0 00*4 02 05 fe ff ff ff | 00*20"
          " | 01 01 00*4 03 08 00*4 03 09");
  std::copy(bytes.begin(), bytes.end(), record.Bytes);
  return record;
}

class PairControl : public PairTest {
 protected:
  void StartFailover(std::string_view route, uint16_t destination = 976) {
    Parameter.NetworkNumber = 2;
    Parameter.StationNumber = 4;
    Parameter.ModuleIoNumber = destination;
    Start(route);
    ASSERT_EQ(TransientPathInformationSet(Unit, Paths()), Success);
    ASSERT_EQ(RedundantAttributeSet(Unit, 2, 0), Success);
  }

  std::string StationsRead() const {
    std::string stations;
    for (const Command& command : Commands()) {
      if (command.Code == 0x0401) stations += std::to_string(command.To.Station);
    }
    return stations;
  }
};

TEST_F(PairControl, OnEveryLinkAFailedRequestMovesTheUnitToThePartner) {
  for (const std::string_view route : AllRoutes()) {
    if (!route.ends_with("VnKR")) continue;
    for (const bool encrypted : {false, true}) {
      SCOPED_TRACE(std::string(route) + (encrypted ? ", encrypted" : ""));
      Reset();
      Plc().Identity.Encrypts = encrypted;
      Plc().Devices.Set("D16", {0x1010});
      StartFailover(route);

      uint16_t word = 0;
      int32_t points = 0;
      Expect("04 01 | a8 00 10 00 00 00 01 00").To(2, 4, 976).EndCode(0xC059);
      Expect("04 01 | a8 00 10 00 00 00 01 00").To(2, 5, 976);
      EXPECT_EQ(DeviceRead(Unit, Name("D16"), 1, &points, &word), Success);
      EXPECT_EQ(word, 0x1010);
      const std::vector<Command> tries = Commands();
      EXPECT_EQ(tries.front().Serial == tries.back().Serial, route == "EtherHmiTnToVnKR");

      Expect("04 01 ...").To(2, 5, 976).Silence();
      EXPECT_EQ(WordRead(), Success);
      EXPECT_TRUE(StationsRead().ends_with("54")) << "and back";
      EXPECT_EQ(TakeFaults(), Lines());
    }
  }
}

TEST_F(PairControl, ThePartnerGetsTheRequestAsItWasWritten) {
  for (const char* route : {"SerialPlcTnToVnKR", "EtherPlcTnToVnKR"}) {
    SCOPED_TRACE(route);
    Reset();
    StartFailover(route, 978);
    ProgramPut(0);
    SetSecurityKeyData(Unit, nullptr, 5, 7);
    At(1).EndCode(0xF111);
    EXPECT_EQ(FileDelete(Unit, 0, "MAIN", FILE_TYPE_VPG), Success);
    const std::vector<Command> tries = Commands();
    EXPECT_EQ(tries.back().Text(), tries.front().Text());
    EXPECT_EQ(tries.front().Extension.at(6), Like("05 00 07 00 ..."));
    EXPECT_EQ(tries.back().Extension.at(6), Like("05 00 08 00 ..."));

    Port().Calls.Fail("DataSend", UNIT_E_LINE_CONNECTION);
    On("...");
    EXPECT_EQ(RemoteReset(Unit, nullptr), Success);
    const Command reset = Commands().back();
    EXPECT_EQ(reset.To.Station, 4);
    EXPECT_TRUE(reset.NoReply);
  }
}

TEST_F(PairControl, BehindASerialRelayThePartnerMayAskForTheSecurityKey) {
  const ByteVector key = SomeBytes(32);
  SecurityKeyInstall(Plc(), key);
  StartFailover("SerialYHmiTnToVnKR");
  SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192);
  Expect("0b 19 | 01 00").To(2, 4, 976).EndCode(0xF111);
  Expect("0b 19 | 01 00").To(2, 5, 976).EndCode(0x4410);
  Expect("01 43 ...").EndCode(0x4410);
  Expect("0b 19 | 01 00").To(2, 5, 976);
  EXPECT_EQ(SetNewBlockPasswordMode(Unit), Success);
}

TEST_F(PairControl, OnlyALostStationIsLeftAndOnlyForAKnownPartner) {
  const struct {
    uint16_t Destination, EndCode;
    const char* Table;
    const char* Stations;
  } cases[] = {{979, 0x4245, "04 03", "4445"}, {979, 0x4248, "04 03", "444"}, {979, 0x4031, "04 03", "4"},
               {979, 0x0002, "04 03", "4"},    {980, 0xC059, "04 03", "4"},   {976, 0xB001, "05 03", "47"},
               {976, 0xB001, "04 02", "4"},    {976, 0xB001, "04 05", "4"}};
  for (const auto& row : cases) {
    Reset();
    StartFailover("EtherPlcTnToVnKR", row.Destination);
    EXPECT_EQ(TransientPathInformationSet(Unit, Paths(row.Table)), Success);
    On("04 01 ...").EndCode(row.EndCode);
    EXPECT_EQ(WordRead(), MainEnd(row.EndCode));
    EXPECT_EQ(StationsRead(), row.Stations);
  }

  Reset();
  StartFailover("EtherHmiTnToVnKR");
  EXPECT_EQ(TransientPathInformationSet(Unit, {}), Success);
  At(1).EndCode(0x0002);
  EXPECT_EQ(WordRead(), Success);
  EXPECT_EQ(StationsRead(), "44");
  EXPECT_EQ(Clock.Sleeps, std::vector<uint32_t>{500});

  EXPECT_EQ(RedundantAttributeSet2(Unit, 2, 1, -1), UNIT_E_NEGATIVE_COUNT);
  EXPECT_EQ(RedundantAttributeSet2(Unit, 2, 1, 3), Success);
  At(1).EndCode(0x0002);
  EXPECT_EQ(WordRead(), MainEnd(0x0002));
}

TEST_F(PairControl, UsbHasItsOwnSignsOfALostStation) {
  for (const auto& [fault, station] : {std::pair<Result, int>{UNIT_E_LINE_8503, 5}, {UNIT_E_LINE_CONNECTION, 4}}) {
    Reset();
    StartFailover("UsbPlcTnToVnKR");
    Port().Calls.FailAlways("DataSend", fault);
    EXPECT_EQ(WordRead(), fault);
    Port().Calls.StopFailing();
    EXPECT_EQ(WordRead(), Success);
    EXPECT_EQ(Commands().back().To.Station, station);
  }
}

TEST_F(PairControl, TheTablesArriveWholeAndAreListed) {
  StartFailover("SerialPlcTnToVnKR");
  TransientPathEthernet ethernet[ZT_TRANSIENT_PATH_MAX];
  TransientPathXnetP xnet[ZT_TRANSIENT_PATH_MAX];
  uint32_t count = 0;
  EXPECT_EQ(TransientPathInformationEthernetGet(Unit, ethernet, &count), Success);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(ToHex(RecordBytes(ethernet)), Like("02 00*3 02 04 '192.168.0.1' 00*5 02 05 '255.255.255.254' 00 00*120"));
  EXPECT_EQ(TransientPathInformationXnetPGet(Unit, xnet, &count), Success);
  EXPECT_EQ(ToHex(RecordBytes(xnet)), Like("00*4 03 08 03 09 00*24"));

  EXPECT_EQ(TransientPathInformationRefresh(Unit, 1), Success);
  EXPECT_EQ(TransientPathInformationRefresh(Unit, 2), UNIT_E_MODE);
  EXPECT_EQ(SentCodes(), "");
  EXPECT_EQ(TransientPathInformationRefresh(Unit, 3), Success);
  EXPECT_EQ(TransientPathInformationXnetPGet(Unit, xnet, &count), Success);
  EXPECT_EQ(count, 0u);

  // The last pair of a table in the last position ends two bytes before the record does.
  TransientPathRecord record{{4, 0, 0, 0, 124}};
  std::copy_n(Hex("08 04 00*40 02 04 00*4 02 3f").data(), 50, record.Bytes + 250);
  EXPECT_EQ(TransientPathInformationSet(Unit, record), Success);
  Forget();
  At(1).EndCode(0xE001);
  EXPECT_EQ(WordRead(), Success);
  EXPECT_EQ(StationsRead(), "463");

  Plc().Tables[WorkTables::TransientPath][150] = 0xBEEF;
  EXPECT_EQ(TransientPathInformationGet(Unit, &record), Success);
  EXPECT_EQ(record.Bytes[301], 0xBE);
}

TEST_F(PairControl, TheTablesAreReadWithinTheLimitsOfTheControllersRecord) {
  // 200 bytes to a request: the 151 words of the tables take two reads, and a failed one changes nothing.
  const TransientPathRecord paths = Paths();
  Words& table = Plc().Tables[WorkTables::TransientPath];
  for (size_t word = 0; word < table.size(); ++word) table[word] = LoadU16(RecordBytes(paths.Bytes), 2 * word);
  Plc().Tables[WorkTables::Capability] = {1, 1, 0, 200};
  StartFailover("SerialPlcTnToVnKR");
  const auto pieces = Like("04 01 | bf bf 00 00 32 00 64 00", "04 01 | bf bf 64 00 32 00 33 00");
  const auto xnetPairs = [&] {
    TransientPathXnetP xnet[ZT_TRANSIENT_PATH_MAX];
    uint32_t count = 0;
    EXPECT_EQ(TransientPathInformationXnetPGet(Unit, xnet, &count), Success);
    return count;
  };

  TransientPathRecord record{};
  Forget();
  EXPECT_EQ(TransientPathInformationGet(Unit, &record), Success);
  EXPECT_EQ(Sent(), pieces);
  EXPECT_EQ(ToHex(RecordBytes(record)), ToHex(RecordBytes(paths)));
  ASSERT_EQ(TransientPathInformationSet(Unit, TransientPathRecord{}), Success);
  EXPECT_EQ(TransientPathInformationRefresh(Unit, 3), Success);
  EXPECT_EQ(Sent(), pieces);
  EXPECT_EQ(xnetPairs(), 1u);

  ASSERT_EQ(TransientPathInformationSet(Unit, TransientPathRecord{}), Success);
  At(2).EndCode(0x4031);
  EXPECT_EQ(TransientPathInformationRefresh(Unit, 3), MainEnd(0x4031));
  EXPECT_EQ(xnetPairs(), 0u);
  record = {};
  At(2).EndCode(0x4031);
  EXPECT_EQ(TransientPathInformationGet(Unit, &record), MainEnd(0x4031));
  EXPECT_EQ(ToHex(RecordBytes(record)), ToHex(RecordBytes(TransientPathRecord{})));
}

TEST_F(PairControl, ANewDestinationStaysOnlyIfItCanBeInitialised) {
  StartPair();
  EXPECT_EQ(TransientPathChange(Unit, 981), UNIT_E_TRANSIENT_PATH);
  EXPECT_EQ(TransientPathChange(Unit, Connected), Success);
  EXPECT_EQ(SentCodes(), "");

  At(1).EndCode(0x4031);
  EXPECT_EQ(TransientPathChange(Unit, NotConnected), MainEnd(0x4031));
  EXPECT_EQ(Turns("01 01"), "01 01 other, 01 01 own");
  EXPECT_EQ(TransientPathChange(Unit, NotConnected), Success);
  EXPECT_EQ(PresentDestination(), NotConnected);
}

TEST_F(PairControl, SystemChangeAndDriveCopyReportTheControllersErrors) {
  Parameter.ModuleIoNumber = 976;
  StartPair();
  Expect("10 8c | 81 00").To(0, 255, NotConnected);
  EXPECT_EQ(SystemChange(Unit, 1, 2, 128), Success);
  EXPECT_EQ(SystemChange(Unit, 0, 1, 0), UNIT_E_SYSTEM_CHANGE_ARG);
  EXPECT_EQ(SystemChange(Unit, 0, 0, 1), UNIT_E_MODE);

  const auto changeResult = [&](const char* reply) {
    Expect("08 d3 |").Reply(reply);
    uint32_t done = 9, state = 9;
    const Result result = SystemChangeResultRead(Unit, &done, &state);
    return std::tuple(result, done, state);
  };
  EXPECT_EQ(changeResult("0e 00*13 01"), std::tuple(Success, 1u, 12u));
  EXPECT_EQ(changeResult("0e 00 41 42 00*11"), std::tuple(MainEnd(0x4241), 0u, 0u));
  EXPECT_EQ(changeResult("01 00*13"), std::tuple(UNIT_E_REPLY_INVALID, 9u, 9u));

  Plc().Devices.Set("SM1597", {1});
  Expect("18 b0 |").To(0, 255, 976);
  EXPECT_EQ(RedundantDriveCopy(Unit), Success);
  EXPECT_EQ(Plc().Devices.Get("SM1597", 1), Words{0});
  uint32_t status = 0, first = 0, second = 0;
  Expect("18 f0 |").Reply("00 00 32 07 47 42");
  EXPECT_EQ(RedundantDriveCopyResultRead(Unit, &status, &first, &second), MainEnd(0x4247));
  EXPECT_EQ(std::tuple(status, first, second), std::tuple(1u, 0x32u, 7u));
}

TEST_F(PairControl, NetworkTestsRunFromTheConnectedSystem) {
  Plc().Tables[WorkTables::Stations] = {1, 1, 0x0C, 0, 3, 0, 8};
  Parameter.ModuleIoNumber = NotConnected;
  StartPair();
  Other.Tables[WorkTables::Stations][6] = 9;
  const uint32_t own = 255;
  Expect("01 15 | 00*4 00 01 00*30").To(3, 8, NotConnected);
  EXPECT_EQ(NetworkTestXnetK(Unit, 1, 1, &own, 1, 1), Success);

  uint32_t length = 0;
  Expect("02 02 |").To(3, 20, NotConnected);
  EXPECT_EQ(StationMonitorXnetK(Unit, 1, 20, &length, nullptr), Success);
  EXPECT_EQ(CommunicationTest(Unit, 3, 1, 0, "", 1, 0, &length, nullptr), UNIT_E_TARGET_980);
  EXPECT_EQ(TransientPathChange(Unit, 977), Success);
  Expect("02 40 ...").To(3, 1, 977);
  EXPECT_EQ(CommunicationTest(Unit, 3, 1, 0, "", 1, 0, &length, nullptr), Success);
}

// 976 and 979 name `Other`, 977 and 978 Plc(). A read resolves the sides, a write to one system the systems as well.
TEST_F(PairFailovers, ARequestForOneSystemFollowsItToThePartnersStation) {
  const ByteVector others = Hex("'OTHER'"), own = Hex("'OWN..'"), written = Hex("'NEW..'");
  const struct {
    const char* Route;
    uint16_t Destination, Lost;
    bool Write;
    const char* Code;
  } cases[] = {
      {"SerialPlcTnToVnKR", 976, NotConnected, false, "18 11"}, {"SerialPlcTnToVnKR", 977, Connected, false, "18 11"},
      {"SerialPlcTnToVnKR", 978, Connected, true, "18 11"},     {"EtherPlcTnToVnKR", 976, NotConnected, false, "18 11"},
      {"EtherPlcTnToVnKR", 979, NotConnected, true, "18 11"},   {"EtherPlcTnToVnKR", 977, Connected, false, "18 28"},
      {"EtherHmiTnToVnKR", 976, NotConnected, false, "18 28"},  {"EtherHmiTnToVnKR", 978, Connected, true, "18 29"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.Route) + ", " + std::to_string(row.Destination) + ", " + row.Code);
    Reset();
    StartOnTwoStations(row.Route, row.Destination);
    ASSERT_EQ(RedundantAttributeSet(Unit, 2, 0), Success) << "one system at a time";
    Other.Drives.Put(0, "NOTE.VCD", others);
    Plc().Drives.Put(0, "NOTE.VCD", own);
    const bool toOther = row.Destination == 976 || row.Destination == 979;
    standin::Controller& meant = toOther ? Other : Plc();
    standin::Controller& spared = toOther ? Plc() : Other;
    const bool relayed = row.Route == std::string_view("EtherHmiTnToVnKR");

    Expect(std::string(row.Code) + " ...").To(2, 4, row.Lost).EndCode(0xC059);
    ByteVector read(5);
    uint32_t size = 5;
    const Result result = row.Write ? FileWrite(Unit, 0, "NOTE", FILE_TYPE_VCD, 5, written.data())
                                    : FileRead(Unit, 0, "NOTE", FILE_TYPE_VCD, &size, read.data());
    EXPECT_EQ(result, relayed ? MainEnd(0xC059) : Success);
    const ByteVector before = toOther ? others : own;
    EXPECT_EQ(read, row.Write || relayed ? ByteVector(5) : before);
    EXPECT_EQ(meant.Drives.Contents(0, "NOTE.VCD"), row.Write && !relayed ? written : before);
    EXPECT_EQ(spared.Drives.Contents(0, "NOTE.VCD"), toOther ? own : others);
    const std::string turns = Reached("18");
    EXPECT_EQ(turns.find(toOther ? " B" : " A"), std::string::npos) << turns;
    EXPECT_TRUE(turns.ends_with(toOther ? "18 2a A" : "18 2a B")) << "the close comes last: " << turns;
    EXPECT_TRUE(meant.Drives.Idle() && spared.Drives.Idle());

    EXPECT_EQ(WordRead(), Success);
    EXPECT_EQ(Commands().back().To, (standin::Destination{2, 5, row.Destination})) << "the unit stays on the partner";
  }
}

// Behind a relaying device on Ethernet the request goes once more without being finished anew, so only the HEADER
// module can write the partner's station into it. Where it cannot, nothing goes: sent to the station that the unit has
// left, the request would have its answer taken for the partner's. Here that answer tells which system is connected,
// and the file of side 976 would then be read from the other one.
TEST_F(PairFailovers, BehindARelayARequestWithoutThePartnersStationIsNotSent) {
  for (const Result refusal : {Result{0x01804321}, UNIT_E_ENTRY_MISSING}) {
    SCOPED_TRACE(refusal);
    Reset();
    StartOnTwoStations("EtherHmiTnToVnKR");
    ASSERT_EQ(RedundantAttributeSet(Unit, 2, 0), Success) << "one system at a time";
    Other.Drives.Put(0, "NOTE.VCD", Hex("'OTHER'"));
    Plc().Drives.Put(0, "NOTE.VCD", Hex("'OWN..'"));
    Expect("04 03 ...").To(2, 4, Connected).EndCode(0xC059);
    Header().Calls.Fail("HeaderChangeDS", refusal);
    ByteVector read(5);
    uint32_t size = 5;
    EXPECT_EQ(FileRead(Unit, 0, "NOTE", FILE_TYPE_VCD, &size, read.data()), refusal);
    EXPECT_EQ(read, ByteVector(5));
    EXPECT_EQ(Commands().size(), 1u);

    EXPECT_EQ(FileRead(Unit, 0, "NOTE", FILE_TYPE_VCD, &size, read.data()), Success);
    EXPECT_EQ(read, Hex("'OTHER'"));
    EXPECT_EQ(Commands().back().To.Station, 5) << "the unit stays on the partner";
  }
}

}  // namespace
}  // namespace ztunit::test

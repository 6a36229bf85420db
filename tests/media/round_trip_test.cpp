// What USB, the serial modules and the relaying devices all do alike.
#include "support/link_test.h"

namespace ztunit::test {
namespace {

using Media = LinkTest;

const std::pair<const char*, uint32_t> Links[] = {
    {"UsbPlcTn", 1},     {"UsbPlcVnToTn", 1}, {"SerialTSU1Tn", 1}, {"SerialVSU1VnToTn", 1},
    {"SerialYHmiTn", 1}, {"EtherHmiTn", 1},   {"EtherHmiTn", 5},   {"EtherHmiTn", 8},
};

TEST_F(Media, CarryDevicesAndFilesInTheClearAndEncrypted) {
  for (const auto& [route, connectionType] : Links) {
    for (const bool encrypts : {false, true}) {
      SCOPED_TRACE(testing::Message() << route << ", type " << connectionType << ", encrypted " << encrypts);
      Reset();
      Parameter.ConnectionType = connectionType;
      Plc().Identity.Encrypts = encrypts;
      Start(route);

      // Long enough to be split, and full of bytes that all links but USB double.
      const Words words = SomeWords(2000);
      Words wordsRead(words.size());
      int32_t points = 0;
      EXPECT_EQ(DeviceWrite(Unit, Name("D100"), 2000, &points, words.data()), Success);
      EXPECT_EQ(Plc().Devices.Get("D100", 2000), words);
      EXPECT_EQ(DeviceRead(Unit, Name("D100"), 2000, &points, wordsRead.data()), Success);
      EXPECT_EQ(wordsRead, words);
      EXPECT_EQ(Commands().back().Encrypted, encrypts);

      const ByteVector file = SomeBytes(5000);
      ByteVector fileRead(file.size());
      uint32_t size = 5000;
      EXPECT_EQ(FileWrite(Unit, 2, "A.BIN", FILE_TYPE_AS_NAMED, 5000, file.data()), Success);
      EXPECT_EQ(FileRead(Unit, 2, "A.BIN", FILE_TYPE_AS_NAMED, &size, fileRead.data()), Success);
      EXPECT_EQ(fileRead, file);

      EXPECT_EQ(Close(Unit), Success);
      EXPECT_EQ(Read(), UNIT_E_NOT_OPEN);
      EXPECT_EQ(Raw("00", 8), UNIT_E_NOT_OPEN);
    }
  }
}

TEST_F(Media, ProveTheSecurityKeyWhenAskedAndHeedACancel) {
  const ByteVector key = SomeBytes(32);
  for (const auto& [route, connectionType] : Links) {
    SCOPED_TRACE(testing::Message() << route << ", type " << connectionType);
    Reset();
    Parameter.ConnectionType = connectionType;
    SecurityKeyInstall(Plc(), key);
    Start(route);
    SetSecurityKeyData(Unit, key.data(), 0xFFFF, 192);
    Expect("0b 19 | 01 00").Times(connectionType == 8 ? 2 : 1).EndCode(0x4410);
    Expect("01 43 ...");
    Expect("0b 19 | 01 00");
    EXPECT_EQ(SetNewBlockPasswordMode(Unit), Success);

    CancelAt(1);
    EXPECT_EQ(Read(), UNIT_E_CANCELLED);
  }
}

// The limits that a record for another station or for type 8 lowers stay only until an Open with another record.
TEST_F(Media, EachOpenSettlesTheLimitsFromItsOwnRecord) {
  const struct {
    uint32_t Network, Station, OtherStationAccess, Type;
    size_t Requests;
  } records[] = {{3, 7, 1, 0, 2}, {0, 255, 0, 0, 1}, {3, 7, 1, 0, 2},
                 {3, 7, 0, 0, 1}, {0, 255, 0, 8, 2}, {0, 255, 0, 0, 1}};
  for (const char* route : {"UsbPlcTn", "SerialTSU1Tn", "SerialVSU1VnToTn"}) {
    Reset();
    Create(route);
    for (const auto& each : records) {
      SCOPED_TRACE(route + (" " + std::to_string(&each - records)));
      Parameter.NetworkNumber = each.Network;
      Parameter.StationNumber = each.Station;
      Parameter.OtherStationAccess = each.OtherStationAccess;
      Parameter.ConnectionType = each.Type;
      ASSERT_EQ(Open(Unit, &Parameter), Success);
      EXPECT_EQ(RequestsOfAFullRead(), each.Requests);
      EXPECT_EQ(Close(Unit), Success);
    }
  }
}

TEST_F(Media, OpenSettlesTheStationAndTheLimitsEachInItsOwnWay) {
  const struct {
    const char* Route;
    Result OnNetworkZero;
    uint32_t StationWrittenBack;
  } cases[] = {{"UsbPlcTnToVn", UNIT_E_STATION, 125},
               {"SerialTSU1TnToVn", UNIT_E_STATION, 125},
               {"SerialYHmiTnToVn", UNIT_E_STATION, 0},
               {"EtherHmiTnToVn", Success, 0}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Route);
    Reset();
    Parameter.StationNumber = 5;
    EXPECT_EQ(OpenNew(row.Route), row.OnNetworkZero);
    EXPECT_EQ(Steps().empty(), row.OnNetworkZero != Success);

    Parameter.NetworkNumber = 3;
    Parameter.StationNumber = 0;
    Parameter.OtherStationAccess = 1;
    Start(row.Route);
    EXPECT_EQ(uint32_t{Parameter.StationNumber}, row.StationWrittenBack);
    Words words(481);
    int32_t points = 0;
    Expect("04 01 ...").Times(2).To(3, 125);
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 481, &points, words.data()), Success);
  }
}

}  // namespace
}  // namespace ztunit::test

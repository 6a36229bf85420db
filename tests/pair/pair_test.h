#pragma once

#include "programs/programs_test.h"

namespace ztunit::test {

// A running pair with the same program in both systems. The connected one, Plc(), is side 977 and system 978, so a
// write reaches `Other` first.
class PairTest : public ProgramsTest {
 protected:
  static constexpr uint16_t Connected = 1023, NotConnected = 980;

  void StartPair(std::string_view route = "EtherPlcTnToVnKR", size_t room = 40) {
    Plc().Devices.Set("SM1511", {1, 0, 0, 0, 0, 1});
    Supports(0, 0x380);
    StartWithProgram(route, room);
    Other = Plc();
    Station().Systems[NotConnected] = &Other;
    ASSERT_EQ(RedundantAttributeSet(Unit, 0, 1), Success);
  }

  // The commands since the last look but for the reads of relays, each with its system: "14 01 other, 14 01 own".
  std::string Turns(std::string_view prefix = "") const {
    std::string turns;
    for (const Command& command : Commands()) {
      if (command.Code == 0x0403 || !command.Text().starts_with(prefix)) continue;
      const std::string system = command.To.Io == NotConnected ? "other" : command.To.Io == Connected ? "own" : "?";
      turns += (turns.empty() ? "" : ", ") + command.Text().substr(0, 5) + " " + system;
    }
    return turns;
  }

  std::pair<uint32_t, uint32_t> Failure() const {
    std::pair<uint32_t, uint32_t> half;
    EXPECT_EQ(CommunicationResultRead(Unit, &half.first, &half.second), Success);
    return half;
  }

  Result WordWrite(uint16_t word) {
    int32_t points = 0;
    return DeviceWrite(Unit, Name("D0"), 1, &points, &word);
  }

  Result WordRead() {
    uint16_t word = 0;
    int32_t points = 0;
    return DeviceRead(Unit, Name("D16"), 1, &points, &word);
  }

  uint16_t PresentDestination() {
    EXPECT_EQ(WordRead(), Success);
    return Commands().back().To.Io;
  }

  standin::Controller Other;
};

// Stations 4 and 5 of network 2 are the pair's two systems and each other's partners, so that from station 5 the
// number 1023 reaches `Other`, the system of side 976, and 980 reaches Plc(). Another `partner` half, network and
// station, can name station 4 as the partner of itself.
class PairFailovers : public PairTest {
 protected:
  void StartOnTwoStations(std::string_view route, uint16_t destination = 976, std::string_view partner = "02 05") {
    Parameter.NetworkNumber = 2;
    Parameter.StationNumber = 4;
    Parameter.ModuleIoNumber = destination;
    StartPair(route);
    Other.Devices.Set("SM1511", {0, 1, 0, 0, 1, 0});
    reached_.clear();
    Station().SystemFor = [&](const Command& command) -> standin::Controller& {
      const bool fromPartner = command.To.Station == 5;
      const bool toOther = command.To.Io == NotConnected ? !fromPartner : command.To.Io == Connected && fromPartner;
      reached_.emplace_back(command.Text().substr(0, 5), toOther ? 'A' : 'B');
      return toOther ? Other : Plc();
    };
    TransientPathRecord paths{};
    const ByteVector pair = Hex("01 00 02 00 00 00 | 01 01 | 00*4 02 04 00*4 | 00*4 " + std::string(partner) + " 00*4");
    std::copy(pair.begin(), pair.end(), paths.Bytes);
    ASSERT_EQ(TransientPathInformationSet(Unit, paths), Success);
    ASSERT_EQ(RedundantAttributeSet(Unit, 0, 0), Success);
  }

  // The requests that a system has carried out since the start, each with its side: "18 22 A, 18 22 B".
  std::string Reached(std::string_view prefix) const {
    std::string turns;
    for (const auto& [code, side] : reached_) {
      if (code.starts_with(prefix)) turns += (turns.empty() ? "" : ", ") + code + " " + side;
    }
    return turns;
  }

  // Its first request with `code` to that half, through station 4, is lost with the station.
  void Lose(const std::string& code, bool secondHalf) {
    if (secondHalf) Expect(code + " ...").To(2, 4, NotConnected);
    Expect(code + " ...").To(2, 4, secondHalf ? Connected : NotConnected).EndCode(0xC059);
  }

 private:
  std::vector<std::pair<std::string, char>> reached_;
};

}  // namespace ztunit::test

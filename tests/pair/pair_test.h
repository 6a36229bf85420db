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

}  // namespace ztunit::test

#pragma once

#include "support/unit_test.h"

namespace ztunit::test {

// A station with network modules in channel 1 (network 3, station 9) and channel 3 (network 5, station 2), and a CCIEF
// module 2 (network 7, station 125).
class DiagnosticsTest : public UnitTest {
 protected:
  static constexpr uint16_t CCIEFModules = 69;

  void StartWithModules(std::string_view route = "EtherPlcTn") {
    Plc().Tables[WorkTables::Stations] = {3, 1, 0x0C, 0, 3, 0, 9, 0, 0, 0, 0, 0, 0x0C, 0, 5, 0, 2, 0, 0, 0, 0, 0};
    Plc().Tables[CCIEFModules] = {1, 0, 6, 1, 1, 0x20, 7, 125};
    Start(route);
  }

  void ExpectRouteBack() {
    Expect("04 01 | a8 ...").To(0, 255);
    int32_t points = 0;
    uint16_t word = 0;
    EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), Success);
  }

  uint32_t Length = 0;
  ByteVector Data = ByteVector(4224, 0xEE);
  ByteVector Answered() const { return {Data.begin(), Data.begin() + Length}; }
};

}  // namespace ztunit::test

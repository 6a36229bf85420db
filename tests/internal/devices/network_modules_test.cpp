#include "protocol/compat/network_modules.h"

#include "protocol/main/main_unit.h"
#include "protocol/main/network_modules.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class NetworkModules : public UnitTest {
 protected:
  // Entry n has network 10 + n and station 20 + n. The station's own entry is the third.
  MainUnit& StartWith(uint16_t count, const Words& flags) {
    Words& table = Plc().Tables[WorkTables::Stations] = {count, 3};
    for (uint16_t n = 1; n <= flags.size(); ++n) {
      table.insert(table.end(), {flags[n - 1], 0, static_cast<uint16_t>(10 + n), 0, static_cast<uint16_t>(20 + n)});
    }
    Start();
    return *static_cast<MainUnit*>(Unit);
  }
};

TEST_F(NetworkModules, EachCheckHasItsOwnFlagsAndItsOwnWayOfCounting) {
  MainUnit& unit = StartWith(5, {0x03, 0x100, 0x04, 0x10, 0x08, 0x0C});
  const struct {
    uint32_t Asked;
    int Compat, Remote, Network;  // the entry that is found, or 0
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 3}, {2, 0, 2, 4}, {3, 3, 3, 5}, {4, 0, 4, 0}, {5, 0, 5, 0}, {6, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Asked);
    uint8_t network = 0;
    uint8_t station = 0;
    const auto found = [&](Result result) {
      EXPECT_TRUE(result == UNIT_E_TARGET || (result == Success && station == network + 10));
      return result == Success ? network - 10 : 0;
    };
    EXPECT_EQ(found(unit.CompatUnit::NetworkEnableCheck(c.Asked, network, station)), c.Compat);
    EXPECT_EQ(found(XnetKEnableCheck(unit, c.Asked, network, station)), c.Remote);
    EXPECT_EQ(found(unit.NetworkEnableCheck(c.Asked, network, station)), c.Network);
  }
  uint8_t own = 0;
  EXPECT_EQ(WorkDeviceByteRead(unit, own), Success);
  EXPECT_EQ(own, 13);
}

TEST_F(NetworkModules, ACountBeyondTheTableFindsNothingThere) {
  MainUnit& unit = StartWith(0xFFFF, {0x04});
  uint8_t network = 0;
  uint8_t station = 0;
  EXPECT_EQ(unit.CompatUnit::RemoteEnableCheck(2, network), UNIT_E_TARGET);
  EXPECT_EQ(unit.RemoteEnableCheck(2, network), UNIT_E_TARGET);
  EXPECT_EQ(unit.NetworkEnableCheck(2, network, station), UNIT_E_TARGET);
  EXPECT_EQ(WorkDeviceByteRead(unit, network), UNIT_E_TARGET);
}

}  // namespace
}  // namespace ztunit::test

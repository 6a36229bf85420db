// The test that is asked of a network module through its link devices: five registers say whom it concerns, and one of
// four relays, held for a moment, starts it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

using LinkRelays = std::array<uint16_t, 4>;

// Which of a network module's relays and registers the CPU refreshes from its own devices, and where.
struct LinkRefresh {
  uint16_t RelayOffset = 0;
  uint16_t RelayAddress = 0;
  uint16_t RegisterOffset = 0;
  uint16_t RegisterCount = 0;
  uint16_t RegisterAddress = 0;
};

// Where a form of the test finds the link devices.
struct LinkPlace {
  std::string Module;  // empty for the CPU's own, or the prefix that names a network module's
  uint32_t Base = 0;   // of the registers, the relays and the result
  bool ReadsResult = true;
  std::optional<LinkRefresh> Refresh;  // the CPU's devices that are written with the module's
};

struct LinkTest {
  static constexpr uint32_t HoldTime = 100;    // milliseconds
  static constexpr uint32_t ModuleSpan = 512;  // link devices per module, where no parameter says otherwise
  static constexpr uint32_t ResultRelays = 0x40;

  std::array<uint16_t, 5> Registers{};
  LinkRelays Relays{};

  // Checks the host's arguments and fills the above.
  Result Make(uint32_t mode, int32_t station, uint32_t subMode, uint8_t lastGroup);

  // The whole test. Once the relays have been asked for, they are cleared again on every way out.
  Result Run(CompatUnit& unit, const LinkPlace& place) const;
};

// Counts the usable channels up to and including this one.
Result ChannelOrdinalGet(CompatUnit& unit, uint32_t channel, uint32_t& ordinal);

}  // namespace ztunit

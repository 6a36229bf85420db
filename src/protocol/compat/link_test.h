// The test that is asked of a network module through its link devices: five registers say whom it concerns, and one of
// four relays, held for a moment, starts it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

using LinkRelays = std::array<uint16_t, 4>;

struct LinkTest {
  static constexpr uint32_t HoldTime = 100;    // milliseconds
  static constexpr uint32_t ModuleSpan = 512;  // link devices per module, where no parameter says otherwise
  static constexpr uint32_t ResultRelays = 0x40;

  std::array<uint16_t, 5> Registers{};
  LinkRelays Relays{};

  // Checks the host's arguments and fills the above.
  Result Make(uint32_t mode, int32_t station, uint32_t subMode, uint8_t lastGroup);

  // The whole test on the CPU's own link devices from `base` on.
  Result Run(CompatUnit& unit, uint32_t base, bool readsResult) const;
};

// Counts the usable channels up to and including this one.
Result ChannelOrdinalGet(CompatUnit& unit, uint32_t channel, uint32_t& ordinal);

// `module` is empty for the CPU's own devices, or the prefix that names a network module's.
Result LinkRegistersWrite(CompatUnit& unit, const std::string& module, uint32_t first, std::span<const uint16_t> words);
Result LinkRelaysWrite(CompatUnit& unit, const std::string& module, uint32_t first, const LinkRelays& values);
Result LinkRelaysRead(CompatUnit& unit, const std::string& module, uint32_t first);

}  // namespace ztunit

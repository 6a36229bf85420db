// The table of a station's network modules, behind the units' RemoteEnableCheck and NetworkEnableCheck.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// A request names one of at most this many modules, counted from 1.
constexpr uint32_t NetworkModuleSlots = 4;

constexpr uint32_t LastNetwork = 239;

class NetworkModuleTable {
 public:
  // Reads the table from the controller, without progress.
  Result Read(CompatUnit& unit, uint32_t wordMax = UINT32_MAX);

  uint32_t Count() const;
  uint32_t OwnEntry() const;

  // Hands out the address of an entry, counted from 1, that lies in the table and has one of the flags; any other is
  // UNIT_E_TARGET.
  Result Address(uint32_t entry, uint16_t flags, uint8_t& network, uint8_t& station) const;

  // The same as the compatible layer sees the table: four slots, all valid unless the count is 0.
  Result SlotAddress(uint32_t slot, uint16_t flags, uint8_t& network, uint8_t& station) const;

 private:
  ByteVector bytes_;
};

// The network number of the station's own entry.
Result WorkDeviceByteRead(CompatUnit& unit, uint8_t& network);

}  // namespace ztunit

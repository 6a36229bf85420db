// The work-device table in which the controller describes its drives.
#pragma once

#include <array>

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

struct DriveTable {
  static constexpr uint32_t FlashRom = 3;  // must be erased first, and written inside DriveAccessCommand's bracket
  static constexpr uint32_t LargeCard = 5;

  std::array<uint16_t, 20> Words{};

  // Drives 1 and 2 share a slot, as do 3 and 4. The medium is 0 for none.
  bool SlotPresent(uint32_t drive) const { return Words[0] >> (drive - 1) / 2 & 1; }
  uint32_t Medium(uint32_t drive) const { return Words[drive <= 2 ? 1 : 3] >> (drive % 2 ? 0 : 4) & 0xF; }
  bool Usable(uint32_t drive) const { return drive == 0 || (drive <= 4 && SlotPresent(drive) && Medium(drive) != 0); }

  uint32_t UnitCount(uint32_t drive) const { return Words[5 + 3 * drive]; }
  uint32_t UnitSize(uint32_t drive) const { return Words[7 + 3 * drive]; }
};

Result DriveTableRead(CompatUnit& unit, DriveTable& table);

}  // namespace ztunit

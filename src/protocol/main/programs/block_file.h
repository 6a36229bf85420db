// The block file, which tells the controller what a block write changes.
//
//   six places (u16 offset, u16 size) | entry count | entries | old steps | new steps | an extra area
#pragma once

#include <optional>

#include "protocol/program_change.h"
#include "protocol/units.h"

namespace ztunit {

struct BlockFileLayout {
  uint32_t Origin;  // where the image lies in the file or table; its offsets count from there
  uint32_t EntrySize;
};

struct BlockFileExtra {
  enum Place : uint32_t { SignalStates = 3, Crc = 4 };

  Place Kind;
  ByteView Data;
};

// UNIT_E_SIZE when an offset or a size does not fit its 16 bits.
Result BlockFileImageMake(const BlockFileLayout& layout, const BlockChanges& changes,
                          const std::optional<BlockFileExtra>& extra, ByteVector& image);

// Asks the controller which entries it takes.
Result BlockFileLayoutRead(MainUnit& unit, BlockFileLayout& layout);

// Writes an image into the block file, which must exist.
Result BlockFileStore(MainUnit& unit, ByteView image);

}  // namespace ztunit

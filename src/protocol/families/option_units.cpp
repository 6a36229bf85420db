#include "protocol/families/option_units.h"

#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"
#include "protocol/transfer.h"

namespace ztunit {

Result OptionUnitInformationReadTn(MainUnit& unit, int32_t* size, void* buffer) {
  constexpr SystemItem Item{system_item::OptionUnits};
  constexpr uint32_t EntryWords = 48;
  uint32_t bytes = 0;
  ZT_TRY(CountedItemSizeRead(unit, Item, EntryWords, bytes));
  // One request reads it all, and counts its words in 16 bits.
  if (bytes / 2 > UINT16_MAX) return UNIT_E_REPLY_INVALID;
  const int32_t needed = static_cast<int32_t>(bytes);

  if (buffer) {
    if (needed > *size) return UNIT_E_SIZE;
    ZT_TRY(Completed(unit, SystemInformationReadCommand(unit, Item, 0, BytesAt(buffer, needed))));
  }
  *size = needed;
  return Success;
}

}  // namespace ztunit

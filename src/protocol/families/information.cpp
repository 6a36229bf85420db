#include "protocol/families/information.h"

#include "protocol/main/drive_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

SystemItem ItemOf(uint16_t number, uint32_t selector) {
  return selector == UINT32_MAX ? SystemItem{number} : SystemItem{number, static_cast<uint16_t>(selector)};
}

}  // namespace

Result DriveCapacityInformationGetTn(MainUnit& unit, uint32_t drive, DriveCapacity* capacity) {
  return Completed(unit, DriveCapacityInformationGetCommand(unit, drive, *capacity));
}

Result ProductNumberInformationReadTn(MainUnit& unit, uint32_t ioNumber, int32_t* size, void* buffer) {
  const SystemItem item = ItemOf(system_item::ProductNumber, ioNumber);
  uint32_t needed = 0;
  ZT_TRY(CountedItemSizeRead(unit, item, 1, needed));
  if (buffer != nullptr && int64_t{needed} > *size) return UNIT_E_SIZE;
  *size = static_cast<int32_t>(needed);
  if (buffer == nullptr) return Success;
  return Completed(unit, SystemInformationReadLoop(unit, item, 0, BytesAt(buffer, needed)));
}

Result ExtSRAMInformationReadVnZ(MainUnit& unit, uint32_t selector, uint32_t* size, void* buffer) {
  const SystemItem item = ItemOf(system_item::ExtSRAM, selector);
  uint32_t needed = 0;
  ZT_TRY(CountedItemSizeRead(unit, item, 1, needed));
  if (buffer != nullptr) {
    if (needed > *size) return UNIT_E_SIZE;
    ZT_TRY(Completed(unit, SystemInformationReadLoop(unit, item, 0, BytesAt(buffer, needed))));
  }
  *size = needed;
  return Success;
}

}  // namespace ztunit

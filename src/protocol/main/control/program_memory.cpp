// Drive 0 as a whole: starting it afresh, and copying it to a ROM drive.
#include "protocol/compat/drive_table.h"
#include "protocol/compat/file_commands.h"
#include "protocol/end_codes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/drives.h"
#include "protocol/main/main_unit.h"
#include "protocol/transfer.h"

namespace ztunit {

Result MainUnit::CpuInitial() {
  int32_t limit = 0;
  ZT_TRY(FormatLimitRead(*this, limit));
  // Not every controller knows the largest kind of format.
  Result result = DriveFormatCommand(*this, 0, limit, 4);
  if (EndCodeMatch(result, EndCode::RequestDataInvalid)) result = DriveFormatCommand(*this, 0, limit, 0);
  return Completed(*this, result);
}

Result MainUnit::TransmitROM(uint32_t drive) {
  if (!InRange(drive, 1, LastDrive)) return UNIT_E_DRIVE;
  if (drive == CardDrive || drive == RomDrive) {
    DriveTable table;
    ZT_TRY(DriveTableRead(*this, table));
    if (table.Medium(drive) == DriveTable::FlashRom) {
      // No request ends this bracket.
      ZT_TRY(DriveAccessCommand(*this, DriveAccess::Begin, drive));
      ZT_TRY(DriveKeywordSend(*this, drive));
    }
  }
  return Completed(*this, DriveCommand1803(*this, drive, 0));
}

}  // namespace ztunit

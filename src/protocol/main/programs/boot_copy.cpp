#include "protocol/main/programs/boot_copy.h"

#include <algorithm>

#include "base/allocation.h"
#include "protocol/compat/drive_table.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/drive_commands.h"

namespace ztunit {
namespace {

// The work-device table that names the parameter file with the boot list.
struct BootFileTable {
  uint16_t InUse;
  uint16_t Drive;
  uint16_t Reserved;
  PaddedName Name;
  uint16_t Unused[3];
};

struct BootEntry {
  char Drive;  // a digit
  std::array<uint8_t, 8> Name;
  char Point;
  std::array<uint8_t, 3> Extension;
  uint8_t Unused[5];

  bool Names(const PaddedName& name) const {
    return std::equal(Name.begin(), Name.end(), name.begin()) &&
           std::equal(Extension.begin(), Extension.end(), name.begin() + Name.size());
  }
};
static_assert(sizeof(BootFileTable) == 24 && sizeof(BootEntry) == 18);

constexpr uint32_t BootCountOffset = 69;

Result BootListRead(MainUnit& unit, std::vector<BootEntry>& entries) {
  BootFileTable table{};
  ZT_TRY(WorkDeviceDataRead(unit, work_table::BootFile, 0, RecordBytes(table)));
  if (table.InUse == 0) return Success;

  FilePath file;
  ZT_TRY(PaddedFilePathMake(table.Drive, table.Name, file));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(unit, open_mode::Read, file, handle));

  uint8_t count = 0;
  Result read = FileReadCommand(unit, handle, BootCountOffset, RecordBytes(count));
  if (read == Success) {
    if (const Result failure = Allocate(entries, count)) return FileCloseAfter(unit, handle, failure);
    read = FileReadCommand(unit, handle, BootCountOffset + 1, BytesAt(entries.data(), count * sizeof(BootEntry)));
  }
  return FileCloseAfter(unit, handle, read);
}

// A ROM is erased and takes the whole drive anew. The controller expects no end of this access.
Result RomRewrite(MainUnit& unit, uint32_t drive, uint32_t sourceDrive) {
  ZT_TRY(DriveAccessCommand(unit, DriveAccess::Begin, drive));
  ZT_TRY(DriveKeywordSend(unit, drive));
  return DriveCommand1803(unit, drive, sourceDrive);
}

Result CardUpdate(MainUnit& unit, uint32_t drive, const FilePath& program, uint32_t grownSize) {
  // Drives 1 and 2 share a slot, and a ROM in it shows as drive 2.
  DriveTable table;
  ZT_TRY(DriveTableRead(unit, table));
  if (table.Medium(2) == DriveTable::FlashRom) return RomRewrite(unit, drive, program.Drive);

  const FilePath copy = program.On(drive);
  if (grownSize != 0) {
    ZT_TRY(
        WithOpenFile(unit, open_mode::Write, copy, [&](FileHandle) { return FileCommand182C(unit, copy, grownSize); }));
  }
  return FileCopyCommand(unit, copy, program);
}

}  // namespace

Result ProgramFileCopyStep(MainUnit& unit, const ProgramFile& program, uint32_t grownSize) {
  std::vector<BootEntry> entries;
  ZT_TRY(BootListRead(unit, entries));
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const BootEntry& candidate) { return candidate.Names(program.Located.Name); });
  if (entry == entries.end()) return Success;

  const uint32_t drive = entry->Drive - '0';
  if (drive == RomDrive) return RomRewrite(unit, drive, program.Path.Drive);
  return drive == 1 || drive == 2 ? CardUpdate(unit, drive, program.Path, grownSize) : Success;
}

}  // namespace ztunit

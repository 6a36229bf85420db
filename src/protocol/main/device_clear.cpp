#include "protocol/compat/device_commands.h"
#include "protocol/main/file_update.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/credentials.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result DeviceFileClear(MainUnit& unit, uint32_t drive, const char* name) {
  FilePath path;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VDR, path));
  LocatedFile file{drive};
  ZT_TRY(FileNameCheck(name, "VDR", file.Name));
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, path, information));
  ZT_TRY(FileSearchCommand(unit, path, file.Number));

  FileUpdate update(unit, path);
  update.Keep(information);
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(Transfer(unit, information.Size, unit.Limits.ByteCountMax2,
                               [&](Piece piece) { return unit.DeviceClearSend(file, piece.Offset, piece.Count); })));
  return update.Commit();
}

}  // namespace

Result MainUnit::DeviceClearSend(const LocatedFile& file, uint32_t offset, uint32_t size) {
  Request request(*this, command::DeviceClear);
  DeviceClearPut(request, file, offset, size);
  LoginInformationMake(*this, request, Credential::Password);
  return request.Exchange();
}

Result MainUnit::DeviceAllClear(uint32_t drive, const char* name, uint32_t mode) {
  if (mode > DeviceFileClearMode) return UNIT_E_DEVICE_KIND;
  return Completed(*this,
                   mode == DeviceFileClearMode ? DeviceFileClear(*this, drive, name) : DeviceAllClearSend(*this, mode));
}

}  // namespace ztunit

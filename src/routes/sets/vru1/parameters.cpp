#include "routes/sets/vru1/parameters.h"

#include "modules/registry_keys.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "protocol/compat/file_commands.h"
#include "protocol/compat/parameters.h"
#include "protocol/end_codes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/drives.h"
#include "protocol/main/file_access.h"
#include "protocol/main/main_unit.h"
#include "routes/sets/vru1/disk_image.h"

namespace ztunit {
namespace {

constexpr char Param[] = "PARAM";
constexpr char Iparam[] = "IPARAM";

bool BeginsWith(std::string_view name, std::string_view upper) {
  return NameMatch(name.substr(0, upper.size()), upper);
}

// What is missing from a short file reads as 0xFF.
Result DefaultParamRead(ByteVector& data) {
  constexpr size_t PathMax = 255;
  constexpr size_t DefaultSize = 266;
  std::string path;
  if (platform::RegistryTextRead(CurrentVersionKey, "InstallPath", path) != Success) return UNIT_E_INSTALL_PATH;
  path += R"(\ProductDataBase\DefPrmVn)";
  if (path.size() > PathMax) return UNIT_E_INSTALL_PATH;
  data.assign(DefaultSize, 0xFF);
  return platform::HostFileRead(path, data) ? Success : UNIT_E_DEFAULT_FILE;
}

// A station can do without IPARAM, but not without PARAM.
Result KeptFileRead(MainUnit& unit, uint32_t drive, bool keepsParam, ByteVector& data) {
  const char* const name = keepsParam ? Param : Iparam;
  uint32_t size = 0;
  const Result result = unit.FileRead(drive, name, FILE_TYPE_VPA, &size, nullptr);
  if (EndCodeMatch(result, EndCode::FileAbsent)) return keepsParam ? DefaultParamRead(data) : Success;
  ZT_TRY(result);
  ZT_TRY(ParameterDiskRoomCheck(size, 0));
  return FileReadWhole(unit, drive, name, FILE_TYPE_VPA, size, data);
}

// After a failure the bracket stays open, so that the station does not take half an image for a whole one.
Result ImageWrite(MainUnit& unit, uint32_t drive, ByteView image) {
  ZT_TRY(DriveAccessCommand(unit, DriveAccess::Begin, drive));
  ZT_TRY(DriveKeywordSend(unit, drive));
  unit.Status.ProgressCount = 0;
  unit.Status.ProgressTotal = 0;
  ZT_TRY(DriveDataWriteLoop(unit, drive, 0, image));
  return DriveAccessCommand(unit, DriveAccess::End, drive);
}

}  // namespace

Result ParameterWrite2VRU1(MainUnit& unit, uint32_t drive, const char* name, uint32_t flag, int32_t size,
                           const void* data) {
  if (flag != 0) return UNIT_E_FLAG_NOT_ZERO;
  const std::string_view text = name != nullptr ? name : "";
  const bool writesParam = BeginsWith(text, Param);
  if (!writesParam && !BeginsWith(text, Iparam)) return UNIT_E_FILE_NAME;
  // A file that cannot fit even alone needs no look at the other.
  ZT_TRY(ParameterDiskRoomCheck(static_cast<uint32_t>(size), 0));

  ByteVector kept;
  ZT_TRY(KeptFileRead(unit, drive, !writesParam, kept));
  ZT_TRY(ParameterDiskRoomCheck(static_cast<uint32_t>(size), kept.size()));
  const ByteView written = BytesAt(data, size);
  ByteVector image;
  ZT_TRY(ParameterDiskImageMake(writesParam ? written : kept, writesParam ? kept : written, FileStampNow(), image));
  ZT_TRY(ImageWrite(unit, drive, image));

  if (NameMatch(text, Param) || BeginsWith(text, "PARAM.")) {
    const ByteView settings = DeviceSettingBlockFind(written);
    if (!settings.empty())
      unit.CpuProxy.DeviceCheckTableMake(settings.data(), settings.size(), unit.PortOpenParameter.DeviceCheckOption);
  }
  return Success;
}

}  // namespace ztunit

// Parameter files of any name. The one named PARAM sets the device ranges, which the CPU module must follow.
#include "protocol/compat/parameters.h"
#include "protocol/file_names.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

void DeviceSettingsPassOn(MainUnit& unit, std::string_view name, ByteView image) {
  if (!NameMatch(name.substr(0, name.find('.')), "PARAM")) return;
  const ByteView block = DeviceSettingBlockFind(image);
  if (block.empty()) return;
  unit.CpuProxy.DeviceCheckTableMake(block.data(), block.size(), unit.PortOpenParameter.DeviceCheckOption);
}

}  // namespace

Result MainUnit::ParameterRead2(uint32_t drive, const char* name, uint32_t flag, uint32_t* size, void* buffer) {
  if (flag != 0) return UNIT_E_FLAG_NOT_ZERO;
  ZT_TRY(FileRead(drive, name, FILE_TYPE_VPA, size, buffer));
  if (buffer) DeviceSettingsPassOn(*this, name, BytesAt(buffer, *size));
  return Success;
}

Result MainUnit::ParameterWrite2(uint32_t drive, const char* name, uint32_t flag, int32_t size, const void* data) {
  if (flag != 0) return UNIT_E_FLAG_NOT_ZERO;
  ZT_TRY(FileWrite(drive, name, FILE_TYPE_VPA, size, data));
  ZT_TRY(ParameterActivate());
  DeviceSettingsPassOn(*this, name, BytesAt(data, size));
  return Success;
}

}  // namespace ztunit

#include "protocol/compat/parameters.h"

#include "protocol/compat/file_access.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

constexpr uint16_t DeviceSettingBlock = 0x2000;
constexpr uint16_t ChainEnd = 0xFFFF;

// Without a block the CPU module falls back on its default ranges. Its answer does not undo the transfer.
void DeviceSettingsPassOn(CompatUnit& unit, ByteView image) {
  const ByteView block = DeviceSettingBlockFind(image);
  const uint32_t option = unit.OpenParameterCopy.DeviceCheckOption;
  if (block.empty()) {
    unit.CpuProxy.DeviceCheckTableMake(nullptr, ChainEnd, option);
  } else {
    unit.CpuProxy.DeviceCheckTableMake(block.data(), block.size(), option);
  }
}

}  // namespace

ByteView DeviceSettingBlockFind(ByteView image) {
  Reader reader(image);
  for (uint64_t offset = reader.U16();;) {
    uint16_t length = 0;
    uint16_t identifier = 0;
    if (reader.At(offset).Read(length, identifier) != Success || length == 0 || length == ChainEnd) return {};
    if (identifier == DeviceSettingBlock) return reader.At(offset).Bytes(length);
    offset += length;
  }
}

Result CompatUnit::ParameterActivate() { return Request(*this, command::ParameterActivate).Exchange(); }

Result ParameterDataRead(CompatUnit& unit, const LocatedFile& file, uint32_t block, uint32_t& offset, uint32_t& size) {
  Request request(unit, command::ParameterDataRead);
  request.Drive(file.Drive).U16(file.Number).Put(file.Name).U16(block);
  unit.ProgramCredentialAdd(request, ProgramAccess::Read);
  ZT_TRY(request.Exchange());
  uint16_t length = 0;
  ZT_TRY(request.LayerReply().Read(offset, length));
  size = length;
  return Success;
}

Result CompatUnit::ParameterRead(uint32_t drive, uint32_t flag, uint32_t* size, void* buffer) {
  if (flag != 0) return UNIT_E_FLAG_NOT_ZERO;
  ZT_TRY(FileRead(drive, ParameterFile, FILE_TYPE_VPA, size, buffer));
  if (buffer != nullptr) DeviceSettingsPassOn(*this, BytesAt(buffer, *size));
  return Success;
}

Result CompatUnit::ParameterWrite(uint32_t drive, uint32_t flag, int32_t size, const void* data) {
  if (flag != 0) return UNIT_E_FLAG_NOT_ZERO;
  ZT_TRY(FileWrite(drive, ParameterFile, FILE_TYPE_VPA, size, data));
  ZT_TRY(ParameterActivate());
  DeviceSettingsPassOn(*this, BytesAt(data, size));
  return Success;
}

Result CompatUnit::ParameterBlockRead(uint32_t drive, uint32_t block, uint32_t* size, void* buffer) {
  Status.ProgressMode = true;
  return ParameterBlockReadExec(drive, block, *size, buffer);
}

Result CompatUnit::ParameterBlockReadExec(uint32_t drive, uint32_t block, uint32_t& size, void* buffer) {
  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, ParameterFile, nullptr, file));
  return WithFileLock(*this, file, [&] {
    uint32_t offset = 0;
    ZT_TRY(ParameterDataRead(*this, file, block, offset, size));
    ZT_TRY(RoomCheck(size));
    return buffer != nullptr ? FileDataReadLoop(*this, file, offset, BytesAt(buffer, size)) : Success;
  });
}

}  // namespace ztunit

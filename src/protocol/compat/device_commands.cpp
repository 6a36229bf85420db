#include "protocol/compat/device_commands.h"

#include "protocol/compat/file_commands.h"
#include "protocol/request.h"

namespace ztunit {
namespace {

Result MemoryReadBy(CompatUnit& unit, Command command, uint32_t address, ByteSpan data) {
  Request request(unit, command);
  request.U32(address).U16(data.size());
  ZT_TRY(request.Exchange());
  return request.LayerReply().CopyTo(data);
}

Result MemoryWriteBy(CompatUnit& unit, Command command, uint32_t address, ByteView data) {
  Request request(unit, command);
  request.U32(address).U16(data.size()).Bytes(data);
  return request.Exchange();
}

}  // namespace

Result DeviceBatchRead(CompatUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
  Request request(unit, command::DeviceBatchRead);
  request.Put(first).U16(points);
  ZT_TRY(request.Exchange());
  return request.LayerReply().CopyTo(data);
}

Result DeviceBatchWrite(CompatUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteView data) {
  Request request(unit, command::DeviceBatchWrite);
  request.Put(first).U16(points).Bytes(data);
  return request.Exchange();
}

Result DeviceSizeRead(CompatUnit& unit, const BatchDeviceDescriptor& device, uint32_t& words) {
  Request request(unit, command::DeviceSizeRead);
  request.Put(device);
  ZT_TRY(request.Exchange());
  return request.LayerReply().Read(words);
}

Result DeviceAllClearSend(CompatUnit& unit, uint32_t mode) { return ValueSend(unit, command::DeviceAllClear, mode); }

void DeviceClearPut(Request& request, const LocatedFile& file, uint32_t offset, uint32_t size) {
  request.Drive(file.Drive).U16(file.Number).Put(file.Name).U32(offset).U16(size).U16(0);
}

Result CompatUnit::DeviceClearSend(const LocatedFile& file, uint32_t offset, uint32_t size) {
  Request request(*this, command::DeviceClear);
  DeviceClearPut(request, file, offset, size);
  return request.Exchange();
}

Result MemoryReadSend(CompatUnit& unit, uint32_t address, ByteSpan data) {
  return MemoryReadBy(unit, command::MemoryRead, address, data);
}

Result MemoryWriteSend(CompatUnit& unit, uint32_t address, ByteView data) {
  return MemoryWriteBy(unit, command::MemoryWrite, address, data);
}

Result Command0503(CompatUnit& unit, uint32_t address, ByteSpan data) {
  return MemoryReadBy(unit, command::MemoryRead2, address, data);
}

Result Command1502(CompatUnit& unit, uint32_t address, ByteView data) {
  return MemoryWriteBy(unit, command::MemoryWrite2, address, data);
}

}  // namespace ztunit

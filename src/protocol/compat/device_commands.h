// The commands for runs of devices and for memory, one request each. They serve both layers.
#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/device_codes.h"
#include "protocol/units.h"

namespace ztunit {

class Request;
struct LocatedFile;

// `points` counts in the device's own unit: bits, words or groups of words.
Result DeviceBatchRead(CompatUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data);
Result DeviceBatchWrite(CompatUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteView data);

Result DeviceSizeRead(CompatUnit& unit, const BatchDeviceDescriptor& device, uint32_t& words);

// DeviceAllClear's lower modes go to the controller as they are; this one clears a file, piece by piece.
constexpr uint32_t DeviceFileClearMode = 2;
Result DeviceAllClearSend(CompatUnit& unit, uint32_t mode);

// The arguments of both layers' DeviceClearSend.
void DeviceClearPut(Request& request, const LocatedFile& file, uint32_t offset, uint32_t size);

Result MemoryReadSend(CompatUnit& unit, uint32_t address, ByteSpan data);
Result MemoryWriteSend(CompatUnit& unit, uint32_t address, ByteView data);

// The controller's second pair of memory commands, which no operation sends.
Result Command0503(CompatUnit& unit, uint32_t address, ByteSpan data);
Result Command1502(CompatUnit& unit, uint32_t address, ByteView data);

}  // namespace ztunit

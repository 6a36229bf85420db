#pragma once

#include "modules/module_proxy.h"
#include "ztunit/siblings.h"

namespace ztunit {

// Converts device names and knows the controller's memory layout.
class CpuModule : public ModuleProxy<ZTCpuModuleProxy, CpuEntry> {
 public:
  using ModuleProxy::ModuleProxy;

  Result DeviceConvert(void* block) const { return Call(CpuEntryDeviceConvert, block); }
  Result DeviceConvertEX(void* block) const { return Call(CpuEntryDeviceConvertEX, block); }
  Result DeviceCheckConvert(const void* name) const { return Call(CpuEntryDeviceCheckConvert, name); }
  Result DeviceCheckConvertEX(const void* name) const { return Call(CpuEntryDeviceCheckConvertEX, name); }
  Result DeviceSizeCheckConvert(const void* name, void* descriptor) const {
    return Call(CpuEntryDeviceSizeCheckConvert, name, descriptor);
  }
  Result DeviceTypeCheck(const void* entry, uint32_t* kind) const { return Call(CpuEntryDeviceTypeCheck, entry, kind); }

  Result DeviceSequenceConvert(const void* descriptors, uint32_t words, uint32_t bits, uint32_t dwords, void* sequence,
                               uint32_t* length) const {
    return Call(CpuEntryDeviceSequenceConvert, descriptors, words, bits, dwords, sequence, length);
  }
  // `length` is the room, and then the size used; the three counts are lowered to what fits.
  Result DeviceSequenceConvertEX(const void* descriptors, uint32_t* words, uint32_t* bits, uint32_t* dwords,
                                 void* sequence, uint32_t* length) const {
    return Call(CpuEntryDeviceSequenceConvertEX, descriptors, words, bits, dwords, sequence, length);
  }

  Result DeviceCheckTableMake(const void* table, uint32_t size, uint32_t option) const {
    return Call(CpuEntryDeviceCheckTableMake, table, size, option);
  }
  Result DeviceCheckTableMake2(const void* registers, uint32_t option) const {
    return Call(CpuEntryDeviceCheckTableMake2, registers, option);
  }
  Result DevicePointTableSizeGet(uint32_t& size) const { return SizeGet(CpuEntryDevicePointTableSizeGet, size); }
  Result DevicePointTableAddressGet(void* address) const { return Call(CpuEntryDevicePointTableAddressGet, address); }
  Result DevicePointTableGet(void* table) const { return Call(CpuEntryDevicePointTableGet, table); }

  Result WorkDeviceTableMake(const void* image, uint32_t size) const {
    return Call(CpuEntryWorkDeviceTableMake, image, size);
  }
  Result WorkDeviceTableRead(uint32_t index, uint32_t count, void* items) const {
    return Call(CpuEntryWorkDeviceTableRead, index, count, items);
  }
  Result WorkDeviceConvert(uint32_t table, uint32_t index, void* descriptor, uint32_t* value) const {
    return Call(CpuEntryWorkDeviceConvert, table, index, descriptor, value);
  }

  Result SetCpuData(uint32_t selector, void* key) const { return Call(CpuEntrySetCpuData, selector, key); }
};

}  // namespace ztunit

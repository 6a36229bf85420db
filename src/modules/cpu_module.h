#pragma once

#include "modules/module_proxy.h"
#include "ztunit/siblings.h"

namespace ztunit {

// Converts device names and knows the controller's memory layout.
class CpuModule : public ModuleProxy<ZTCpuModuleProxy, CpuEntry> {
 public:
  using ModuleProxy::ModuleProxy;

  Result DeviceConvert(const DeviceConversion* conversion) const {
    return Call<ZtCpuDeviceConvertEntry>(CpuEntryDeviceConvert, conversion);
  }
  Result DeviceConvertEX(const DeviceConversion* conversion) const {
    return Call<ZtCpuDeviceConvertEXEntry>(CpuEntryDeviceConvertEX, conversion);
  }
  Result DeviceCheckConvert(void* record) const {
    return Call<ZtCpuDeviceCheckConvertEntry>(CpuEntryDeviceCheckConvert, record);
  }
  Result DeviceCheckConvertEX(void* record) const {
    return Call<ZtCpuDeviceCheckConvertEXEntry>(CpuEntryDeviceCheckConvertEX, record);
  }
  Result DeviceSizeCheckConvert(const ZtString* name, BatchDeviceDescriptor* descriptor) const {
    return Call<ZtCpuDeviceSizeCheckConvertEntry>(CpuEntryDeviceSizeCheckConvert, name, descriptor);
  }
  Result DeviceTypeCheck(const void* entry, uint32_t* kind) const {
    return Call<ZtCpuDeviceTypeCheckEntry>(CpuEntryDeviceTypeCheck, entry, kind);
  }

  Result DeviceSequenceConvert(const DeviceDescriptor* descriptors, uint32_t words, uint32_t bits, uint32_t dwords,
                               void* sequence, uint32_t* length) const {
    return Call<ZtCpuDeviceSequenceConvertEntry>(CpuEntryDeviceSequenceConvert, descriptors, words, bits, dwords,
                                                 sequence, length);
  }
  // `length` is the room, and then the size used; the three counts are lowered to what fits.
  Result DeviceSequenceConvertEX(const DeviceDescriptor* descriptors, uint32_t* words, uint32_t* bits, uint32_t* dwords,
                                 void* sequence, uint32_t* length) const {
    return Call<ZtCpuDeviceSequenceConvertEXEntry>(CpuEntryDeviceSequenceConvertEX, descriptors, words, bits, dwords,
                                                   sequence, length);
  }

  Result DeviceCheckTableMake(const void* table, uint32_t size, uint32_t option) const {
    return Call<ZtCpuDeviceCheckTableMakeEntry>(CpuEntryDeviceCheckTableMake, table, size, option);
  }
  Result DeviceCheckTableMake2(const void* registers, uint32_t option) const {
    return Call<ZtCpuDeviceCheckTableMake2Entry>(CpuEntryDeviceCheckTableMake2, registers, option);
  }
  Result DevicePointTableSizeGet(uint32_t& size) const {
    return SizeGet<ZtCpuDevicePointTableSizeGetEntry>(CpuEntryDevicePointTableSizeGet, size);
  }
  Result DevicePointTableAddressGet(const void** address) const {
    return Call<ZtCpuDevicePointTableAddressGetEntry>(CpuEntryDevicePointTableAddressGet, address);
  }
  Result DevicePointTableGet(void* table) const {
    return Call<ZtCpuDevicePointTableGetEntry>(CpuEntryDevicePointTableGet, table);
  }

  Result WorkDeviceTableMake(const void* image, uint32_t size) const {
    return Call<ZtCpuWorkDeviceTableMakeEntry>(CpuEntryWorkDeviceTableMake, image, size);
  }
  Result WorkDeviceTableRead(uint32_t index, uint32_t count, void* items) const {
    return Call<ZtCpuWorkDeviceTableReadEntry>(CpuEntryWorkDeviceTableRead, index, count, items);
  }
  Result WorkDeviceConvert(uint32_t table, uint32_t index, WorkDeviceLocation* descriptor, uint32_t* value) const {
    return Call<ZtCpuWorkDeviceConvertEntry>(CpuEntryWorkDeviceConvert, table, index, descriptor, value);
  }

  Result SetCpuData(uint32_t selector, uint8_t* key) const {
    return Call<ZtCpuSetCpuDataEntry>(CpuEntrySetCpuData, selector, key);
  }
};

}  // namespace ztunit

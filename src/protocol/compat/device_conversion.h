// Device names go to the CPU module, and descriptors come back. Its results are passed on unchanged.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/cpu_records.h"

namespace ztunit {

template <class Form>
struct ConvertedDevice {
  Form Descriptor{};
  uint32_t Kind = 0;
  uint32_t Number = 0;
};
using DeviceRun = ConvertedDevice<BatchDeviceDescriptor>;
using DevicePoint = ConvertedDevice<DeviceDescriptor>;

// The start of a run. The CPU module may rewrite `points`.
Result DeviceConvertCall(CompatUnit& unit, const ZtString* name, int32_t* points, DeviceRun& run);
Result DeviceConvertCallEX(CompatUnit& unit, const ZtString* name, int32_t* points, DeviceRun& run);

// A single point.
Result DeviceConvertCall2(CompatUnit& unit, const ZtString* name, DevicePoint& point);

// A point's name, which lasts until the next conversion.
Result DeviceConvertCall3(CompatUnit& unit, const DeviceDescriptor& descriptor, ZtString& name);

}  // namespace ztunit

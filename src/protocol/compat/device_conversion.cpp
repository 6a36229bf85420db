#include "protocol/compat/device_conversion.h"

#include "protocol/compat/compat_unit.h"

namespace ztunit {
namespace {

template <class Form>
DeviceConvertArguments ArgumentsOf(const ZtString* name, int32_t* points, ConvertedDevice<Form>& device) {
  return {0, name, &device.Descriptor, points, &device.Kind, &device.Number};
}

}  // namespace

Result DeviceConvertCall(CompatUnit& unit, const ZtString* name, int32_t* points, DeviceRun& run) {
  DeviceConvertArguments arguments = ArgumentsOf(name, points, run);
  DeviceConversion conversion{DEVICE_CONVERT_BATCH, &arguments};
  return unit.CpuProxy.DeviceConvert(&conversion);
}

Result DeviceConvertCallEX(CompatUnit& unit, const ZtString* name, int32_t* points, DeviceRun& run) {
  DeviceConvertArguments arguments = ArgumentsOf(name, points, run);
  DeviceConversion conversion{DEVICE_CONVERT_BATCH, &arguments};
  return unit.CpuProxy.DeviceConvertEX(&conversion);
}

Result DeviceConvertCall2(CompatUnit& unit, const ZtString* name, DevicePoint& point) {
  int32_t singlePoint = -1;
  DeviceConvertArguments arguments = ArgumentsOf(name, &singlePoint, point);
  DeviceConversion conversion{DEVICE_CONVERT_POINT, &arguments};
  return unit.CpuProxy.DeviceConvert(&conversion);
}

Result DeviceConvertCall3(CompatUnit& unit, const DeviceDescriptor& descriptor, ZtString& name) {
  name.Text = "";
  DeviceNameArguments arguments{0, &name, &descriptor};
  DeviceConversion conversion{DEVICE_CONVERT_NAME, &arguments};
  return unit.CpuProxy.DeviceConvert(&conversion);
}

}  // namespace ztunit

#include "standins/common/devices.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "ztunit/cpu_records.h"

namespace ztunit::standin {
namespace {

struct Device {
  std::string_view Prefix;
  uint8_t Code;
  uint32_t Kind;
  int Radix = 10;
};

constexpr uint8_t ModuleBuffer = 0xAB, SplitAddress = 0xF8;

// A prefix stands before those that it begins with.
constexpr Device Devices[] = {
    {"SM", 0x91, DEVICE_KIND_BIT},
    {"SD", 0xA9, DEVICE_KIND_WORD},
    {"SB", 0xA1, DEVICE_KIND_BIT, 16},
    {"SW", 0xB5, DEVICE_KIND_WORD, 16},
    {"FD", 0xAA, DEVICE_KIND_WORD},
    {"ZR", 0xB0, DEVICE_KIND_WORD},
    {"TN", 0xC2, DEVICE_KIND_WORD},
    {"CN", 0xC5, DEVICE_KIND_WORD},
    {"LZ", 0x62, DEVICE_KIND_DWORD},
    {"M", 0x90, DEVICE_KIND_BIT},
    {"L", 0x92, DEVICE_KIND_BIT},
    {"X", 0x9C, DEVICE_KIND_BIT, 16},
    {"Y", 0x9D, DEVICE_KIND_BIT, 16},
    {"B", 0xA0, DEVICE_KIND_BIT, 16},
    {"D", 0xA8, DEVICE_KIND_WORD},
    {"R", 0xAF, DEVICE_KIND_WORD},
    {"Z", 0xCC, DEVICE_KIND_WORD},
    {"W", 0xB4, DEVICE_KIND_WORD, 16},
    {"\\G", ModuleBuffer, DEVICE_KIND_WORD},
};

const Device* DeviceOf(uint8_t code) {
  const Device* device = std::ranges::find(Devices, code, &Device::Code);
  return device != std::end(Devices) ? device : nullptr;
}

template <class Number>
bool NumberTake(std::string_view& text, Number& number, int radix) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, radix);
  text.remove_prefix(end - text.data());
  return error == std::errc();
}

}  // namespace

std::optional<DevicePoint> DevicePoint::Named(std::string_view name) {
  DevicePoint point;
  if (name.starts_with('U')) {
    name.remove_prefix(1);
    if (!NumberTake(name, point.Extension, 16)) return std::nullopt;
    point.Split = true;
  }
  if (name.starts_with('J')) {
    name.remove_prefix(1);
    if (!NumberTake(name, point.Extension, 10) || !name.starts_with('\\')) return std::nullopt;
    name.remove_prefix(1);
  }
  for (const Device& device : Devices) {
    if (!name.starts_with(device.Prefix)) continue;
    name.remove_prefix(device.Prefix.size());
    point.Code = device.Code;
    if (NumberTake(name, point.Number, device.Radix) && name.empty()) return point;
    break;
  }
  return std::nullopt;
}

DevicePoint DevicePoint::Described(ByteView descriptor) {
  if (descriptor[1] != SplitAddress) return {descriptor[0], LoadU32(descriptor, 2)};
  const uint16_t high = LoadU16(descriptor, 4);
  return {descriptor[0], LoadU16(descriptor, 2) + ((high & 0xF000u) << 4), static_cast<uint16_t>(high & 0x0FFF), true};
}

uint32_t DevicePoint::Kind() const { return DeviceOf(Code) ? DeviceOf(Code)->Kind : 0; }

std::string DevicePoint::Name() const {
  const Device* device = DeviceOf(Code);
  if (!device) return {};
  char module[8] = "", number[12];
  if (Split) std::snprintf(module, sizeof module, "U%X", Extension);
  std::snprintf(number, sizeof number, device->Radix == 16 ? "%X" : "%u", Number);
  return std::string(module).append(device->Prefix).append(number);
}

void DevicePoint::Describe(ByteSpan descriptor) const {
  descriptor[0] = Code;
  descriptor[1] = Split ? SplitAddress : 0;
  StoreU32(descriptor, 2, Number);
  if (Split) StoreU16(descriptor, 4, Extension | (Number >> 4 & 0xF000));
}

}  // namespace ztunit::standin

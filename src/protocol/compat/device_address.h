// Arithmetic on the address of a BatchDeviceDescriptor.
#pragma once

#include "protocol/device_codes.h"

namespace ztunit {

constexpr uint32_t BitsPerWord = 16;

// A device number above this needs the long form of the address.
constexpr uint32_t LastShortAddress = 0xFFFF;

constexpr bool HasSplitAddress(const BatchDeviceDescriptor& device) {
  return device.DeviceCode2 == device_code::SplitAddress1 || device.DeviceCode2 == device_code::SplitAddress2;
}

// A split address keeps bits 16-19 of the device number in its top four bits, above twelve bits of extension.
constexpr uint32_t SplitNumberGet(const BatchDeviceDescriptor& device) {
  return (device.Address & 0xFFFF) | (device.Address >> 12 & 0xF0000);
}

constexpr void SplitNumberSet(BatchDeviceDescriptor& device, uint32_t number) {
  device.Address = (device.Address & 0x0FFF0000) | (number & 0xFFFF) | (number & 0xF0000) << 12;
}

}  // namespace ztunit

// Arithmetic on the address of a BatchDeviceDescriptor.
#pragma once

#include "protocol/device_codes.h"

namespace ztunit {

constexpr uint32_t BitsPerWord = 16;

// A device number above this needs the long form of the address.
constexpr uint32_t LastShortAddress = 0xFFFF;

// The numbers that an address reaches: all 32 bits of the long form, 20 bits of the split one.
constexpr uint64_t LongAddressNumbers = uint64_t{1} << 32;
constexpr uint64_t SplitAddressNumbers = uint64_t{1} << 20;

constexpr bool RunFits(uint32_t first, uint64_t points, uint64_t numbers) { return first + points <= numbers; }

// A point of this device is four words, and its address counts points.
constexpr uint32_t WordsPerFourWordPoint = 4;

constexpr bool HasFourWordPoints(const BatchDeviceDescriptor& device, uint32_t kind) {
  return kind == DEVICE_KIND_WORD && device.DeviceCode == device_code::FourWordPoints;
}

// Moves the number in the low half of the address, and leaves the high half as it is.
constexpr void ShortNumberAdd(BatchDeviceDescriptor& device, uint32_t points) {
  device.Address = (device.Address & ~LastShortAddress) | ((device.Address + points) & LastShortAddress);
}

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

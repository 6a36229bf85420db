// The few devices that the module addresses, or treats apart, without the CPU module's help.
#pragma once

#include "ztunit/cpu_records.h"

namespace ztunit {

namespace device_code {
constexpr uint8_t SpecialRegister = 0xA9;
constexpr uint8_t FourWordPoints = 0xAA;  // one point is four words
constexpr uint8_t LinearWords = 0xB0;     // counted in words whatever its kind, over the whole 32-bit address
constexpr uint8_t ParameterArea = 0xBF;

// Second codes that mark a split address.
constexpr uint8_t SplitAddress1 = 0xF8;
constexpr uint8_t SplitAddress2 = 0xF9;
}  // namespace device_code

constexpr BatchDeviceDescriptor SpecialRegisterAt(uint32_t number) { return {device_code::SpecialRegister, 0, number}; }

constexpr BatchDeviceDescriptor ParameterAreaAt(uint32_t word) {
  return {device_code::ParameterArea, device_code::ParameterArea, word};
}

}  // namespace ztunit

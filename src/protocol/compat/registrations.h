// What the registrations have in common.
#pragma once

#include "base/result.h"
#include "protocol/frame.h"
#include "protocol/units.h"
#include "ztunit/cpu_records.h"

namespace ztunit {

// Modes 1 and 3 carry what is registered; 0 and 2 go out alone.
constexpr bool CarriesArguments(uint32_t mode) { return mode == 1 || mode == 3; }

// Sends a registration that is only its mode, and completes the progress. A mode above 3 is UNIT_E_MODE.
Result RegistModeSend(CompatUnit& unit, Command command, uint32_t mode);

// `conditions` combines CONDITION_STEP, CONDITION_WORD_DEVICE and CONDITION_BIT_DEVICE.
constexpr Result ConditionBitsCheck(uint32_t conditions) { return conditions <= 7 ? Success : UNIT_E_CONDITION_COUNT; }

// The devices of a condition; one that it does not use stays zero.
struct ConditionDevices {
  DeviceDescriptor Word{};
  DeviceDescriptor Bit{};
};
Result ConditionDevicesConvert(CompatUnit& unit, uint32_t conditions, const ZtString* wordDevice,
                               const ZtString* bitDevice, uint32_t valueKind, ConditionDevices& devices);

}  // namespace ztunit

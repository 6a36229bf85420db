// For the operations that read or write a device of their own choice, such as "SD0".
#pragma once

#include <span>

#include "base/result.h"
#include "protocol/compat/device_conversion.h"
#include "protocol/units.h"

namespace ztunit {

// How many requests DeviceRead or DeviceWrite takes for `words` words of a converted run.
uint32_t RunRequests(const CompatUnit& unit, const DeviceRun& run, uint32_t words);

// Whether `words` words of a converted run end within the numbers of its address: UNIT_E_SIZE when they pass its last
// number, UNIT_E_DEVICE_KIND for a kind that DeviceRead and DeviceWrite refuse.
Result RunEndCheck(const DeviceRun& run, uint32_t words);

// The route's own DeviceRead, progress included.
Result DeviceWordsRead(CompatUnit& unit, const char* name, std::span<uint16_t> words);

// The route's own DeviceRandomRead, in mode 1, of bits and words: one value to a name.
Result DevicePointsRead(CompatUnit& unit, std::span<const ZtString> names, std::span<uint16_t> values);

// The route's own BitDeviceON or BitDeviceOFF.
Result BitDeviceSet(CompatUnit& unit, const char* name, bool on);

}  // namespace ztunit

#pragma once

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Makes the controller take up the parameters that were written.
Result ParameterActivate(CompatUnit& unit);

// The block of a parameter file that sets the device ranges, with its head. It is empty when the chain of blocks ends,
// or leaves the image, without one.
ByteView DeviceSettingBlockFind(ByteView image);

}  // namespace ztunit

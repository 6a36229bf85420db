#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "standins/common/call_log.h"

namespace ztunit::standin {

// What the CPU stand-in answers for a name that it does not know. Like every code of a sibling module's own, it reaches
// the host as it is, so it stays clear of the unit's codes.
constexpr Result UnknownDevice = 0x01803001;

// The object of the CPU stand-in. It converts the names of common/devices.h; the sequence data of a point is its batch
// descriptor.
struct CpuStandin {
  CallLog Calls;  // "DeviceConvert 0 D100": the mode and the name

  ByteVector CheckInput;                             // the first 30 bytes given to DeviceCheckTableMake2...
  size_t CheckInputSize = 30;                        // ...or as many as a test sets here
  ByteVector PointTable = {0x01, 0x00, 0xA8, 0x30};  // DevicePointTableGet
  std::vector<uint32_t> WorkItems;                   // WorkDeviceTableMake
  std::string LastName;
};

}  // namespace ztunit::standin

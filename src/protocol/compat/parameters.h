#pragma once

#include "protocol/compat/file_commands.h"

namespace ztunit {

constexpr const char* ParameterFile = "PARAM.VPA";

// Where the block with this identifier lies in the parameter file.
Result ParameterDataRead(CompatUnit& unit, const LocatedFile& file, uint32_t block, uint32_t& offset, uint32_t& size);

// The block of a parameter file that sets the device ranges, with its head. It is empty when the chain of blocks ends,
// or leaves the image, without one.
ByteView DeviceSettingBlockFind(ByteView image);

}  // namespace ztunit

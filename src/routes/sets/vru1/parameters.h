#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

// Replaces PARAM or IPARAM by writing the whole drive anew, with the other file as the station has it.
Result ParameterWrite2VRU1(MainUnit& unit, uint32_t drive, const char* name, uint32_t flag, int32_t size,
                           const void* data);

}  // namespace ztunit

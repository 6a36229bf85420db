#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result OptionUnitInformationReadTn(MainUnit& unit, int32_t* size, void* buffer);

}  // namespace ztunit

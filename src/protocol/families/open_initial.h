#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/identification.h"

namespace ztunit {

Result OpenInitialTn(MainUnit& unit, OpenInitialRecord* record, uint32_t mode);
Result OpenInitialVnZ(MainUnit& unit, OpenInitialRecord* record, uint32_t mode);

}  // namespace ztunit

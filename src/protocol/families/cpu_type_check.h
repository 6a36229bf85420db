#pragma once

#include "protocol/main/main_unit.h"
#include "protocol/models.h"

namespace ztunit {

// Whether the route's target type is one that enters at a W-series station, and the station is one.
inline Result OpenCpuTypeCheckVF(const MainUnit& unit, uint16_t modelCode) {
  const uint32_t type = unit.PortOpenParameter.TargetType;
  const bool entersThere = type == 12 || type == 27 || type == 43 || type == 47 || InRange(type, 4096, 4101) ||
                           InRange(type, 4177, 4180) || InRange(type, 4193, 4196);
  return entersThere && model::IsWSeries(modelCode) ? Success : UNIT_E_CPU_MISMATCH;
}

}  // namespace ztunit

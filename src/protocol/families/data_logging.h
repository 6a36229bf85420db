// The data logging of T-series and VnZ controllers.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/logging.h"

namespace ztunit {

Result DataLoggingParameterWriteTn(MainUnit& unit, uint32_t drive, uint32_t option, uint16_t argument, uint16_t mask,
                                   const DataLoggingParameter* entries, uint16_t* status, uint32_t* values);
Result DataLoggingParameterDeleteTn(MainUnit& unit, uint32_t drive, uint32_t option, uint16_t argument, uint16_t mask,
                                    const char* const* names, uint16_t* status, uint32_t* values);
Result DataLoggingRegistTn(MainUnit& unit, uint32_t mode, uint32_t drive, uint16_t argument, uint16_t* status,
                           uint32_t* values);
Result DataLoggingRunTn(MainUnit& unit, uint32_t on, uint16_t mask);
Result DataLoggingTriggerOnTn(MainUnit& unit, uint16_t mask);

}  // namespace ztunit

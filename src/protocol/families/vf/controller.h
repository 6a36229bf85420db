// The state of a VF controller: its run mode, its ROM and its system log.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result VFRunModeReadVF(MainUnit& unit, uint32_t* mode);
Result VFRunModeChangeVF(MainUnit& unit, uint32_t mode);
Result VFCpuInitialVF(MainUnit& unit, uint32_t argument);
Result RemoteResetStatusReadVF(MainUnit& unit, uint32_t* status);
Result ROMMarkingVF(MainUnit& unit);
Result ROMMarkingStatusReadVF(MainUnit& unit, uint32_t* status);
Result ROMMakeInformationReadVF(MainUnit& unit, uint32_t* words, uint16_t* buffer);
Result ROMMakeInformationWriteVF(MainUnit& unit, int32_t words, const uint16_t* data);
Result SystemLogDataReadVF(MainUnit& unit, uint32_t kind, uint32_t* size, void* buffer);

// A VF controller takes up new parameters without being told to.
inline Result ParameterActivateVF(MainUnit& /*unit*/) { return Success; }

}  // namespace ztunit

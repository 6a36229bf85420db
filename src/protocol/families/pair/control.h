// The operations that only a pair has, and the diagnostics that take its destinations.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result RedundantAttributeSetVnKR(MainUnit& unit, uint32_t pairTest, uint32_t noFailover);
Result RedundantAttributeSet2VnKR(MainUnit& unit, uint32_t pairTest, uint32_t noFailover, int32_t count);
Result CommunicationResultReadVnKR(MainUnit& unit, uint32_t* failedSide, uint32_t* failedSystem);

Result SystemChangeVnKR(MainUnit& unit, uint32_t kind, uint32_t selector, uint32_t option);
Result SystemChangeResultReadVnKR(MainUnit& unit, uint32_t* done, uint32_t* state);
Result RedundantDriveCopyVnKR(MainUnit& unit);
Result RedundantDriveCopyResultReadVnKR(MainUnit& unit, uint32_t* status, uint32_t* value1, uint32_t* value2);

Result CommunicationTestVnKR(MainUnit& unit, int32_t network, uint32_t station, int32_t length, const void* data,
                             int32_t value, int32_t time, uint32_t* receivedLength, void* received);
Result StationMonitorXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t station, uint32_t* length, void* data);
Result ConnectionOrderInformationGetXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t* length, void* data,
                                              uint32_t* hasOrder);
Result NetworkTestXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t mode, const uint32_t* stations, int32_t count,
                            uint32_t subMode);

}  // namespace ztunit

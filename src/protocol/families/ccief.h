// The T forms of the CCIEF diagnostics.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

Result NetworkInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEF3Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEFAllTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEFAll2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result ConfigurationMonitorInformationGetCCIEFAll3Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result DisconnectStationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result NetworkCreationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result NetworkCreationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t* length, void* data);
Result SelectStInformationGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data);
Result SelectStInformationGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data);
Result SelectStInformationGetCCIEFEXTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data);
Result DeleteDisconnectStationCCIEFTn(MainUnit& unit, uint32_t module);
Result EventHistoryClearCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t selection);
Result CountEventHistoryGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* count1,
                                   uint32_t* count2);
Result CountEventHistoryGetCCIEF2Tn(MainUnit& unit, uint32_t module, uint32_t station, uint8_t value, uint32_t* count1,
                                    uint32_t* count2);
Result EventHistoryContentsGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t value1,
                                      uint32_t value2, uint32_t* length, void* data);
Result EventHistorySettingSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, const void* setting);
Result EventHistorySettingGetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, void* setting);
Result StationNumberSetCCIEFTn(MainUnit& unit, uint32_t module, const void* address, uint32_t number);
Result StationNumberChangeCCIEFTn(MainUnit& unit, uint32_t module, const void* address, uint32_t number);
Result TempReserveStationReleaseSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t option, const void* stations);
Result TempErrorInvalidStationSetCCIEFTn(MainUnit& unit, uint32_t module, uint32_t option, const void* stations);
Result CableTestCCIEFTn(MainUnit& unit, uint32_t module, uint32_t station, uint32_t* length, void* data);
Result NetworkTestCCIEFTn(MainUnit& unit, uint32_t module, uint32_t mode, const uint32_t* stations, int32_t count,
                          uint32_t subMode);
Result IPCommunicationTestTn(MainUnit& unit, uint32_t module, const char* source, const char* destination,
                             const void* block, uint32_t value, int32_t time, uint32_t* length, void* data);

}  // namespace ztunit

/* Diagnostics of a CCIEF network, through a module of the connected station. `module` is 1 to 64; `station` is 1 to
   120, or 125 for the master. `length` receives a count of bytes; `data` needs room for a whole frame (4,224 bytes),
   or is null to ask for the length alone. */
#ifndef ZTUNIT_CCIEF_H
#define ZTUNIT_CCIEF_H

#include "ztunit/types.h"

enum { ZT_CCIEF_ALIAS_SIZE = 1224 };

/* The network's state, its configuration, its lost stations and its make-up, each in the module's own formats. */
ZT_API ZtResult NetworkInformationGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF2(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF3(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll2(ZtUnit* unit, uint32_t module, uint32_t* length,
                                                            void* data);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll3(ZtUnit* unit, uint32_t module, uint32_t* length,
                                                            void* data);
ZT_API ZtResult DisconnectStationGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult NetworkCreationGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);
ZT_API ZtResult NetworkCreationGetCCIEF2(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);

/* One station's state. The second form asks the module about it; the others ask the station itself. */
ZT_API ZtResult SelectStInformationGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t* length,
                                            void* data);
ZT_API ZtResult SelectStInformationGetCCIEF2(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t* length,
                                             void* data);
ZT_API ZtResult SelectStInformationGetCCIEFEX(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t* length,
                                              void* data);

/* The stations' aliases. `data` has ZT_CCIEF_ALIAS_SIZE bytes, and neither output may be null. */
ZT_API ZtResult AliasInfoGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t* length, void* data);

/* Makes the module forget its lost stations. */
ZT_API ZtResult DeleteDisconnectStationCCIEF(ZtUnit* unit, uint32_t module);

/* Clears a station's event history; `selection` is 1 to 4, or 65535 for all. */
ZT_API ZtResult EventHistoryClearCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t selection);

/* The two counts of a station's event history. */
ZT_API ZtResult CountEventHistoryGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t* count1,
                                          uint32_t* count2);
ZT_API ZtResult CountEventHistoryGetCCIEF2(ZtUnit* unit, uint32_t module, uint32_t station, uint8_t value,
                                           uint32_t* count1, uint32_t* count2);

/* The events that two 16-bit values select. */
ZT_API ZtResult EventHistoryContentsGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t value1,
                                             uint32_t value2, uint32_t* length, void* data);

/* The 6 bytes that say which events a station records. */
ZT_API ZtResult EventHistorySettingSetCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, const void* setting);
ZT_API ZtResult EventHistorySettingGetCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, void* setting);

/* Gives the station with the 6-byte `address` a number, or another one. */
ZT_API ZtResult StationNumberSetCCIEF(ZtUnit* unit, uint32_t module, const void* address, uint32_t number);
ZT_API ZtResult StationNumberChangeCCIEF(ZtUnit* unit, uint32_t module, const void* address, uint32_t number);

/* Temporary settings of the stations in a bitmap of 15 bytes; `option` is 0 or 1. */
ZT_API ZtResult TempReserveStationReleaseSetCCIEF(ZtUnit* unit, uint32_t module, uint32_t option, const void* stations);
ZT_API ZtResult TempErrorInvalidStationSetCCIEF(ZtUnit* unit, uint32_t module, uint32_t option, const void* stations);

/* Tests a station's cables. */
ZT_API ZtResult CableTestCCIEF(ZtUnit* unit, uint32_t module, uint32_t station, uint32_t* length, void* data);

/* As NetworkTestXnetK; in the list, station 0 stands for the master. */
ZT_API ZtResult NetworkTestCCIEF(ZtUnit* unit, uint32_t module, uint32_t mode, const uint32_t* stations, int32_t count,
                                 uint32_t subMode);

#endif

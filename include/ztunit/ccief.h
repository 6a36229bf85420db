#ifndef ZTUNIT_CCIEF_H
#define ZTUNIT_CCIEF_H

#include "ztunit/types.h"

ZT_API ZtResult NetworkInformationGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SelectStInformationGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult EventHistoryClearCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult CountEventHistoryGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult EventHistoryContentsGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                             uint32_t a5, uint32_t a6);
ZT_API ZtResult EventHistorySettingSetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult EventHistorySettingGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult NetworkCreationGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult NetworkCreationGetCCIEF2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult StationNumberSetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult TempReserveStationReleaseSetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult TempErrorInvalidStationSetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult CableTestCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult NetworkTestCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEF3(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult StationNumberChangeCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DisconnectStationGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DeleteDisconnectStationCCIEF(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SelectStInformationGetCCIEF2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SelectStInformationGetCCIEFEX(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult AliasInfoGetCCIEF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ConfigurationMonitorInformationGetCCIEFAll3(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult CountEventHistoryGetCCIEF2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5);

#endif

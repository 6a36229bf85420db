#pragma once

#include "protocol/families/ccief.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// The CCIEF diagnostics that VnHK and VF controllers both have.
template <class Base>
class CCIEFForms : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(NetworkInformationGetCCIEF, 3, NetworkInformationGetCCIEFTn)
  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEF, 3, ConfigurationMonitorInformationGetCCIEFTn)
  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEF2, 3, ConfigurationMonitorInformationGetCCIEF2Tn)
  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEF3, 3, ConfigurationMonitorInformationGetCCIEF3Tn)
  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEFAll, 3, ConfigurationMonitorInformationGetCCIEFAllTn)
  ZT_FORWARD(ConfigurationMonitorInformationGetCCIEFAll3, 3, ConfigurationMonitorInformationGetCCIEFAll3Tn)
  ZT_FORWARD(NetworkCreationGetCCIEF, 3, NetworkCreationGetCCIEFTn)
  ZT_FORWARD(NetworkCreationGetCCIEF2, 3, NetworkCreationGetCCIEF2Tn)
  ZT_FORWARD(SelectStInformationGetCCIEF, 4, SelectStInformationGetCCIEFTn)
  ZT_FORWARD(EventHistoryClearCCIEF, 3, EventHistoryClearCCIEFTn)
  ZT_FORWARD(CountEventHistoryGetCCIEF, 4, CountEventHistoryGetCCIEFTn)
  ZT_FORWARD(CountEventHistoryGetCCIEF2, 5, CountEventHistoryGetCCIEF2Tn)
  ZT_FORWARD(EventHistoryContentsGetCCIEF, 6, EventHistoryContentsGetCCIEFTn)
  ZT_FORWARD(EventHistorySettingSetCCIEF, 3, EventHistorySettingSetCCIEFTn)
  ZT_FORWARD(EventHistorySettingGetCCIEF, 3, EventHistorySettingGetCCIEFTn)
  ZT_FORWARD(StationNumberSetCCIEF, 3, StationNumberSetCCIEFTn)
  ZT_FORWARD(StationNumberChangeCCIEF, 3, StationNumberChangeCCIEFTn)
  ZT_FORWARD(TempReserveStationReleaseSetCCIEF, 3, TempReserveStationReleaseSetCCIEFTn)
  ZT_FORWARD(TempErrorInvalidStationSetCCIEF, 3, TempErrorInvalidStationSetCCIEFTn)
  ZT_FORWARD(CableTestCCIEF, 4, CableTestCCIEFTn)
  ZT_FORWARD(NetworkTestCCIEF, 5, NetworkTestCCIEFTn)
};

}  // namespace ztunit

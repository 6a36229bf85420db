// The tables that tell which two stations are the systems of one pair.
#pragma once

#include <optional>

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/redundant.h"

namespace ztunit {

// The station of the other system of the pair that the unit addresses.
std::optional<uint8_t> RouteTableLookup(const MainUnit& unit);

Result TransientPathChangeVnKR(MainUnit& unit, uint32_t destination);
Result TransientPathInformationRefreshVnKR(MainUnit& unit, uint32_t mode);
Result TransientPathInformationSetVnKR(MainUnit& unit, const TransientPathRecord& record);
Result TransientPathInformationGetVnKR(MainUnit& unit, TransientPathRecord* record);
Result TransientPathInformationXnetPGetVnKR(MainUnit& unit, TransientPathXnetP* pairs, uint32_t* count);
Result TransientPathInformationEthernetGetVnKR(MainUnit& unit, TransientPathEthernet* pairs, uint32_t* count);

}  // namespace ztunit

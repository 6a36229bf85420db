// Finding a CCIEF module of the connected station.
#pragma once

#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {

constexpr uint32_t CCIEFModuleMax = 64;

// Looks module 1 to 64 up in the controller's table. The outputs are written last, so they may be the unit's route.
Result CCIEFResponseCheck(MainUnit& unit, uint32_t module, uint8_t& network, uint8_t& station,
                          uint16_t* ioNumber = nullptr);

// What every diagnosis checks first.
Result CCIEFModuleCheck(const MainUnit& unit, uint32_t module);

// Runs a step with the route at the module.
template <class Step>
Result AtCCIEFModule(MainUnit& unit, uint32_t module, Step step) {
  ZT_TRY(CCIEFModuleCheck(unit, module));
  const RouteScope route(unit);
  ZT_TRY(CCIEFResponseCheck(unit, module, unit.Target.NetworkNumber, unit.Target.StationNumber));
  return Completed(unit, step());
}

}  // namespace ztunit

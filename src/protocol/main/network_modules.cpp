#include "protocol/main/network_modules.h"

#include "protocol/compat/network_modules.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

constexpr uint16_t RemoteFlags = 0x33C;
constexpr uint16_t NetworkTestFlags = 0x3C;

}  // namespace

Result XnetKEnableCheck(MainUnit& unit, uint32_t entry, uint8_t& network, uint8_t& station) {
  NetworkModuleTable table;
  ZT_TRY(table.Read(unit));
  if (entry > table.Count()) return UNIT_E_TARGET;
  return table.Address(entry, RemoteFlags, network, station);
}

Result MainUnit::RemoteEnableCheck(uint32_t entry, uint8_t& network) {
  uint8_t station = 0;
  return XnetKEnableCheck(*this, entry, network, station);
}

// Here the number counts only the modules that can be tested.
Result MainUnit::NetworkEnableCheck(uint32_t ordinal, uint8_t& network, uint8_t& station) {
  NetworkModuleTable table;
  ZT_TRY(table.Read(*this));
  uint32_t found = 0;
  for (uint32_t entry = 1; entry <= table.Count(); ++entry) {
    Route module;
    if (table.Address(entry, NetworkTestFlags, module.NetworkNumber, module.StationNumber) != Success) continue;
    if (++found != ordinal) continue;
    network = module.NetworkNumber;
    station = module.StationNumber;
    return Success;
  }
  return UNIT_E_TARGET;
}

}  // namespace ztunit

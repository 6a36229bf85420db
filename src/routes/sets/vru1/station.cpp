#include "routes/sets/vru1/station.h"

#include "protocol/compat/link_test.h"
#include "protocol/compat/network_modules.h"
#include "protocol/main/control/remote.h"
#include "protocol/main/main_unit.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint8_t OfflineTestBits = 0x03;

Result LinkTestRun(MainUnit& unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode,
                   bool readsResult) {
  if (channel != 1) return UNIT_E_TARGET;
  Route module;
  ZT_TRY(unit.NetworkEnableCheck(channel, module.NetworkNumber, module.StationNumber));
  LinkTest test;
  ZT_TRY(test.Make(mode, station, subMode, station::LastGroup));
  return test.Run(unit, {.ReadsResult = readsResult});
}

Result OfflineTestRead(MainUnit& unit, uint8_t& state) {
  uint8_t function = 0;
  state = 0;
  ZT_TRY(RemoteOfflineTestCommand(unit, function, state));
  state &= OfflineTestBits;
  return Success;
}

}  // namespace

Result NetworkEnableCheckVRU1(MainUnit& unit, uint32_t entry, uint8_t& network, uint8_t& station) {
  constexpr uint32_t TableWords = 2 + 5 * NetworkModuleSlots;
  constexpr uint16_t RemoteStationFlag = 0x4000;
  NetworkModuleTable table;
  ZT_TRY(table.Read(unit, TableWords));
  return table.SlotAddress(entry, RemoteStationFlag, network, station);
}

Result NetworkTestVRU1(MainUnit& unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode) {
  return LinkTestRun(unit, channel, mode, station, subMode, true);
}

Result NetworkTestUnreadVRU1(MainUnit& unit, uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode) {
  return LinkTestRun(unit, channel, mode, station, subMode, false);
}

// Clearing keeps the bit outside the mask; setting writes the mask alone, and so drops it.
Result RemoteOfflineTestRegistVRU1(MainUnit& unit, uint32_t mode, uint32_t mask) {
  if (!InRange(mask, 1, OfflineTestBits)) return UNIT_E_DEVICE_KIND;
  if (mode > 3) return UNIT_E_MODE;
  auto state = static_cast<uint8_t>(mask);
  if (const bool clears = mode % 2 == 0; clears) {
    ZT_TRY(OfflineTestRead(unit, state));
    state &= ~mask;
  }
  uint8_t function = 1;
  return Completed(unit, RemoteOfflineTestCommand(unit, function, state));
}

Result RemoteOfflineTestStatusReadVRU1(MainUnit& unit, uint16_t* state) {
  uint8_t bits = 0;
  ZT_TRY(OfflineTestRead(unit, bits));
  *state = bits;
  unit.Status.Complete();
  return Success;
}

}  // namespace ztunit

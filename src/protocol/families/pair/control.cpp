#include "protocol/families/pair/control.h"

#include "protocol/compat/network_tests.h"
#include "protocol/end_codes.h"
#include "protocol/families/pair/systems.h"
#include "protocol/main/diagnostics/station_tests.h"
#include "protocol/main/diagnostics/xnetk.h"
#include "protocol/main/network_modules.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result SystemChangeCommand(MainUnit& unit, uint32_t kind, bool flag) {
  Request request(unit, command::SystemChange);
  request.U8(kind).U8(flag);
  return request.Exchange();
}

// Two bits of the first byte tell of the change that the last byte selects; the lower one is set when it is done.
Result SystemChangeResultReadCommand(MainUnit& unit, uint32_t& done, uint32_t& state) {
  Request request(unit, command::SystemChangeResultRead);
  ZT_TRY(request.Exchange());
  std::array<uint8_t, 15> reply{};
  ZT_TRY(request.Reply().Read(reply));
  const uint32_t shift = reply[14] & 1 ? 2 : 0;
  done = reply[0] >> shift & 1;
  state = done ? reply[0] & 3 << shift : 0;
  unit.Status.Complete();
  return EndCodeResult(ENDCODE_BASE_MAIN, LoadU16(reply, 2));
}

Result RedundantDriveCopyResultCommand(MainUnit& unit, uint32_t& status, uint32_t& value1, uint32_t& value2) {
  Request request(unit, command::RedundantDriveCopyResult);
  ZT_TRY(request.Exchange());
  std::array<uint8_t, 6> reply{};
  ZT_TRY(request.Reply().Read(reply));
  status = reply[0] <= 1 ? 1 - reply[0] : reply[0];
  value1 = reply[2];
  value2 = reply[3];
  unit.Status.Complete();
  return EndCodeResult(ENDCODE_BASE_MAIN, LoadU16(reply, 4));
}

Result ConnectedPairCheck(const MainUnit& unit) {
  ZT_TRY(unit.OpenCheck());
  const bool toPair =
      unit.Target.IsConnectedStation() && InRange(unit.Target.ModuleIoNumber, io::FirstSide, io::OtherSystem);
  return toPair ? Success : ConnectedCpuCheck(unit);
}

}  // namespace

Result RedundantAttributeSetVnKR(MainUnit& unit, uint32_t pairTest, uint32_t noFailover) {
  if (pairTest > PairState::NeverPair) return UNIT_E_REDUNDANT_ARG;
  if (noFailover > 1) return UNIT_E_REDUNDANT_ARG2;
  unit.Pair.RedundantAttribute1 = pairTest;
  unit.Pair.RedundantAttribute2 = noFailover;
  unit.Status.Complete();
  return Success;
}

Result RedundantAttributeSet2VnKR(MainUnit& unit, uint32_t pairTest, uint32_t noFailover, int32_t count) {
  if (count < 0) return UNIT_E_NEGATIVE_COUNT;
  unit.Pair.RedundantAttribute3 = 2 * static_cast<uint32_t>(count) + 1;
  return RedundantAttributeSetVnKR(unit, pairTest, noFailover);
}

Result CommunicationResultReadVnKR(MainUnit& unit, uint32_t* failedSide, uint32_t* failedSystem) {
  *failedSide = unit.Pair.RedundantFailSide;
  *failedSystem = unit.Pair.RedundantFailCode;
  return Success;
}

Result SystemChangeVnKR(MainUnit& unit, uint32_t kind, uint32_t selector, uint32_t option) {
  if (!(kind == 0 && selector == 0) && !(kind == 1 && InRange(selector, 1, 2))) return UNIT_E_SYSTEM_CHANGE_ARG;
  if (option != 0 && option != 0x80) return UNIT_E_MODE;
  return OnChosenSystem(unit, Resolve::Sides,
                        [&] { return Completed(unit, SystemChangeCommand(unit, option | kind, selector != 2)); });
}

Result SystemChangeResultReadVnKR(MainUnit& unit, uint32_t* done, uint32_t* state) {
  return OnChosenSystem(unit, Resolve::Sides, [&] { return SystemChangeResultReadCommand(unit, *done, *state); });
}

Result RedundantDriveCopyVnKR(MainUnit& unit) {
  {
    const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
    constexpr ZtString CopyDone{"SM1597"};
    constexpr uint16_t Off = 0;
    ZT_TRY(unit.CompatUnit::DeviceRandomWrite(&CopyDone, 1, &Off));
  }
  return OnChosenSystem(unit, Resolve::SecondSide,
                        [&] { return Completed(unit, Request(unit, command::RedundantDriveCopy).Exchange()); });
}

Result RedundantDriveCopyResultReadVnKR(MainUnit& unit, uint32_t* status, uint32_t* value1, uint32_t* value2) {
  return OnChosenSystem(unit, Resolve::SecondSide,
                        [&] { return RedundantDriveCopyResultCommand(unit, *status, *value1, *value2); });
}

// Only the connected system can run the test. Its request keeps the destination that the host has chosen.
Result CommunicationTestVnKR(MainUnit& unit, int32_t network, uint32_t station, int32_t length, const void* data,
                             int32_t value, int32_t time, uint32_t* receivedLength, void* received) {
  ZT_TRY(ConnectedPairCheck(unit));
  uint16_t destination = 0;
  ZT_TRY(RedundantTargetCheck(unit, Resolve::SidesAndSystems, destination));
  if (destination == io::OtherSystem) return UNIT_E_TARGET_980;
  return CommunicationTestBody(unit, network, station, length, data, value, time, receivedLength, received);
}

Result StationMonitorXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t station, uint32_t* length, void* data) {
  ZT_TRY(ConnectedPairCheck(unit));
  return StationMonitorXnetKBody(unit, channel, station, length, data);
}

Result ConnectionOrderInformationGetXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t* length, void* data,
                                              uint32_t* hasOrder) {
  ZT_TRY(ConnectedPairCheck(unit));
  return ConnectionOrderInformationGetXnetKBody(unit, channel, length, data, hasOrder);
}

// The connected system's module runs the test, so "the own station" must be spelled out when it means the other one's.
Result NetworkTestXnetKVnKR(MainUnit& unit, uint32_t channel, uint32_t mode, const uint32_t* stations, int32_t count,
                            uint32_t subMode) {
  if (mode != ZT_LINK_TEST_ALL && stations == nullptr) return UNIT_E_STATION;
  ZT_TRY(ChannelCheck(channel));
  StationTest test;
  ZT_TRY(test.Make(mode, stations, count, subMode, 1));
  Route chosen;
  ZT_TRY(XnetKEnableCheck(unit, channel, chosen.NetworkNumber, chosen.StationNumber));

  const RouteScope route(unit);
  {
    const DestinationScope connected(unit, io::OwnCpu);
    ZT_TRY(XnetKEnableCheck(unit, channel, unit.Target.NetworkNumber, unit.Target.StationNumber));
  }
  if (chosen.StationNumber != unit.Target.StationNumber) test.OwnStationSet(chosen.StationNumber);
  return Completed(unit, test.Send(unit, route.Saved().StationNumber));
}

}  // namespace ztunit

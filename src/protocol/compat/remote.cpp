#include "protocol/compat/remote.h"

#include "protocol/compat/device_access.h"
#include "protocol/compat/network_modules.h"

namespace ztunit {
namespace {

// An unanswered command cannot fail at the far end, so a read goes before it. Progress is counted behind a read that
// worked; a failed one leaves the host's setting.
Result TargetProbe(CompatUnit& unit) {
  uint16_t word[1];
  {
    const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
    ZT_TRY(DeviceWordsRead(unit, "SD0", word));
  }
  unit.Status.ProgressMode = true;
  return Success;
}

Result GroupCheck(const CompatUnit& unit, uint32_t number) {
  return unit.IsGroupStation(number) && unit.ReachesGroups() ? Success : UNIT_E_STATION;
}

Result GroupNetworkFind(CompatUnit& unit, const GroupTarget& group, uint8_t& network) {
  if (!InRange(group.Selector, 1, group.By == NetworkBy::Module ? NetworkModuleSlots : LastNetwork))
    return UNIT_E_TARGET;
  if (group.By == NetworkBy::Module) return unit.RemoteEnableCheck(group.Selector, network);
  network = static_cast<uint8_t>(group.Selector);
  return Success;
}

Result RemoteSend(CompatUnit& unit, Command command, const RemoteParameter& parameter) {
  ZT_TRY(RunModeCheck(parameter.RunMode));
  const bool runs = command == command::RemoteRun || command == command::RemoteStepRun;
  if (runs && parameter.ClearMode > 2) return UNIT_E_REMOTE_OPTION1;
  if (runs && parameter.RunOption > 2) return UNIT_E_REMOTE_OPTION2;

  Request request(unit, command);
  request.U16(parameter.RunMode);
  if (runs) request.U8(parameter.ClearMode).U8(parameter.RunOption);
  return GroupExchange(unit, request);
}

}  // namespace

bool CompatUnit::IsGroupStation(uint32_t number) const {
  return InRange(number, station::FirstGroup, station::LastCompatGroup) || number == station::All;
}

bool CompatUnit::ReachesGroups() const {
  return Target.NetworkNumber == 0 ? Target.IsOwnStation() : Target.StationNumber != station::All;
}

Result GroupRouteSelect(CompatUnit& unit, const GroupTarget& group) {
  if (group.Station == 0) return Success;
  ZT_TRY(GroupCheck(unit, group.Station));
  uint8_t network = 0;
  ZT_TRY(GroupNetworkFind(unit, group, network));
  ZT_TRY(TargetProbe(unit));
  unit.Target.NetworkNumber = network;
  unit.Target.StationNumber = static_cast<uint8_t>(group.Station);
  return Success;
}

Result GroupExchange(CompatUnit& unit, Request& request) {
  if (unit.Target.NetworkNumber != 0 && unit.IsGroupStation(unit.Target.StationNumber)) request.NoReply();
  return request.Exchange();
}

Result RemoteOperate(CompatUnit& unit, Command command, const RemoteParameter* parameter, NetworkBy by) {
  constexpr RemoteParameter Defaults{sizeof(RemoteParameter), 0, 1, 0, 0, 0};
  if (parameter == nullptr) return Completed(unit, RemoteSend(unit, command, Defaults));
  if (parameter->Size != sizeof(RemoteParameter)) return UNIT_E_REMOTE_RECORD;

  const bool neverAnswered = command.Main & NoReplyBit;
  if (neverAnswered && parameter->TargetKind == 0) ZT_TRY(TargetProbe(unit));
  return ToGroup(unit, {parameter->TargetKind, parameter->TargetMode, by},
                 [&] { return RemoteSend(unit, command, *parameter); });
}

Result CompatUnit::RemoteRun(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteRun, parameter, NetworkBy::Module);
}

Result CompatUnit::RemoteStepRun(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteStepRun, parameter, NetworkBy::Module);
}

Result CompatUnit::RemoteStop(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteStop, parameter, NetworkBy::Module);
}

Result CompatUnit::RemotePause(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemotePause, parameter, NetworkBy::Module);
}

Result CompatUnit::RemoteLatchClear(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteLatchClear, parameter, NetworkBy::Module);
}

Result CompatUnit::RemoteReset(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteReset, parameter, NetworkBy::Module);
}

}  // namespace ztunit

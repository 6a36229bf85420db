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

bool Runs(Command command) { return command == command::RemoteRun || command == command::RemoteStepRun; }

Result RemoteFieldsCheck(Command command, const RemoteParameter& parameter) {
  ZT_TRY(RunModeCheck(parameter.RunMode));
  if (Runs(command) && parameter.ClearMode > 2) return UNIT_E_REMOTE_OPTION1;
  if (Runs(command) && parameter.RunOption > 2) return UNIT_E_REMOTE_OPTION2;
  return Success;
}

Result RemoteSend(CompatUnit& unit, Command command, const RemoteParameter& parameter) {
  Request request(unit, command);
  request.U16(parameter.RunMode);
  if (Runs(command)) request.U8(parameter.ClearMode).U8(parameter.RunOption);
  return GroupExchange(unit, request);
}

}  // namespace

bool CompatUnit::IsGroupStation(uint32_t number) const {
  return InRange(number, station::FirstGroup, station::LastCompatGroup) || number == station::All;
}

bool CompatUnit::ReachesGroups() const {
  return Target.NetworkNumber == 0 ? Target.IsOwnStation() : Target.StationNumber != station::All;
}

Result GroupTargetCheck(const CompatUnit& unit, const GroupTarget& group) {
  if (group.Station == 0) return Success;
  ZT_TRY(GroupCheck(unit, group.Station));
  const uint32_t last = group.By == NetworkBy::Module ? NetworkModuleSlots : LastNetwork;
  return InRange(group.Selector, 1, last) ? Success : UNIT_E_TARGET;
}

Result GroupRouteSelect(CompatUnit& unit, const GroupTarget& group) {
  if (group.Station == 0) return Success;
  auto network = static_cast<uint8_t>(group.Selector);
  if (group.By == NetworkBy::Module) ZT_TRY(unit.RemoteEnableCheck(group.Selector, network));
  ZT_TRY(TargetProbe(unit));
  unit.Target.NetworkNumber = network;
  unit.Target.StationNumber = static_cast<uint8_t>(group.Station);
  return Success;
}

Result GroupExchange(CompatUnit& unit, Request& request) {
  if (unit.Target.NetworkNumber != 0 && unit.IsGroupStation(unit.Target.StationNumber)) request.NoReply();
  return request.Exchange();
}

// Every field of the record is checked before anything is sent.
Result RemoteOperate(CompatUnit& unit, Command command, const RemoteParameter* parameter, NetworkBy by) {
  constexpr RemoteParameter Defaults{sizeof(RemoteParameter), 0, 1, 0, 0, 0};
  if (parameter == nullptr) return Completed(unit, RemoteSend(unit, command, Defaults));
  if (parameter->Size != sizeof(RemoteParameter)) return UNIT_E_REMOTE_RECORD;

  const GroupTarget group{parameter->TargetKind, parameter->TargetMode, by};
  const bool neverAnswered = command.Main & NoReplyBit;
  return ToGroup(
      unit, group, [&] { return RemoteFieldsCheck(command, *parameter); },
      [&] {
        if (neverAnswered && group.Station == 0) ZT_TRY(TargetProbe(unit));
        return RemoteSend(unit, command, *parameter);
      });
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

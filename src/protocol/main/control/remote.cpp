// What the main layer adds to the remote operations: more groups, networks by number, and the system reset.
#include "protocol/main/control/remote.h"

#include "protocol/compat/remote.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

bool MainUnit::IsGroupStation(uint32_t number) const {
  return InRange(number, station::FirstGroup, station::LastGroup) || number == station::All;
}

bool MainUnit::ReachesGroups() const {
  return Target.NetworkNumber == 0 ? Target.StationNumber == station::Connected : Target.StationNumber != station::All;
}

Result MainUnit::RemoteRun2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteRun, parameter, NetworkBy::Number);
}

Result MainUnit::RemoteStop2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteStop, parameter, NetworkBy::Number);
}

Result MainUnit::RemotePause2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemotePause, parameter, NetworkBy::Number);
}

Result MainUnit::RemoteLatchClear2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteLatchClear, parameter, NetworkBy::Number);
}

Result MainUnit::RemoteReset2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteReset, parameter, NetworkBy::Number);
}

Result MainUnit::RemoteSystemReset(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteSystemReset, parameter, NetworkBy::Module);
}

Result MainUnit::RemoteSystemReset2(const RemoteParameter* parameter) {
  return RemoteOperate(*this, command::RemoteSystemReset, parameter, NetworkBy::Number);
}

Result RemoteOfflineTestCommand(MainUnit& unit, uint8_t& function, uint8_t& value) {
  Request request(unit, command::RemoteOfflineTest);
  request.U8(function).U8(value);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(function, value);
}

}  // namespace ztunit

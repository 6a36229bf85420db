// The commands that may go to a group of stations or to all stations of a network. They serve both layers.
#pragma once

#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"
#include "ztunit/remote.h"

namespace ztunit {

// How the host names a group's network: by one of the target's network modules, or by its number.
enum class NetworkBy { Module, Number };

struct GroupTarget {
  uint32_t Station = 0;  // 0 for the unit's own target
  uint32_t Selector = 0;
  NetworkBy By = NetworkBy::Module;
};

// Checks the group and whether the unit's route can reach it. Nothing is sent.
Result GroupTargetCheck(const CompatUnit& unit, const GroupTarget& group);

// Behind that check: finds the group's network, makes sure that the unit's own target answers, and points the route at
// the group. The caller puts the route back.
Result GroupRouteSelect(CompatUnit& unit, const GroupTarget& group);

// Runs `send()` with the route pointed at the group, as a whole operation. `check()`, for the operation's own
// arguments, follows the group's checks and comes before any request.
template <class Check, class Send>
Result ToGroup(CompatUnit& unit, const GroupTarget& group, Check check, Send send) {
  ZT_TRY(GroupTargetCheck(unit, group));
  ZT_TRY(check());
  const RouteScope route(unit);
  ZT_TRY(GroupRouteSelect(unit, group));
  return Completed(unit, send());
}

template <class Send>
Result ToGroup(CompatUnit& unit, const GroupTarget& group, Send send) {
  return ToGroup(
      unit, group, [] { return Success; }, send);
}

// Exchanges a request, or only sends it when the route leads to many stations.
Result GroupExchange(CompatUnit& unit, Request& request);

// The operations that take a RemoteParameter, whole.
Result RemoteOperate(CompatUnit& unit, Command command, const RemoteParameter* parameter, NetworkBy by);

constexpr Result RunModeCheck(uint32_t mode) { return mode == 1 || mode == 3 ? Success : UNIT_E_MODE; }

}  // namespace ztunit

#include "protocol/families/pair/systems.h"

#include "protocol/compat/device_access.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

// In each of the last two couples, the relay of the connected system is on.
constexpr ZtString ModeRelays[] = {{"SM1510"}, {"SM1513"}};
constexpr ZtString SystemRelays[] = {{"SM1511"}, {"SM1512"}};
constexpr ZtString SideRelays[] = {{"SM1515"}, {"SM1516"}};
constexpr ZtString StateRelays[] = {SystemRelays[0], SystemRelays[1], SideRelays[0], SideRelays[1]};

Result RelaysRead(MainUnit& unit, std::span<const ZtString> names, std::span<uint16_t> values) {
  const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
  const DestinationScope connected(unit, io::OwnCpu);
  return DevicePointsRead(unit, names, values);
}

// Which of a couple, 0 or 1, the connected system is.
Result ConnectedIndexGet(uint16_t first, uint16_t second, uint16_t& index) {
  index = second;
  return first + second == 1 ? Success : UNIT_E_REDUNDANT_STATE;
}

bool Resolves(Resolve resolve, uint16_t destination) {
  switch (resolve) {
    case Resolve::SecondSide:
      return destination == io::SecondSide;
    case Resolve::Sides:
      return InRange(destination, io::FirstSide, io::SecondSide);
    case Resolve::SidesAndSystems:
      return InRange(destination, io::FirstSide, io::SecondSystem);
    default:
      return false;
  }
}

}  // namespace

uint16_t RedundantTargetGet(const MainUnit& unit) {
  return unit.TargetIoSelect ? unit.Target.ModuleIoNumber : static_cast<uint16_t>(unit.PortOpenParameter.CpuIoNumber);
}

void RedundantTargetSet(MainUnit& unit, uint16_t destination) {
  if (unit.TargetIoSelect) {
    unit.Target.ModuleIoNumber = destination;
  } else {
    unit.PortOpenParameter.CpuIoNumber = destination;
  }
}

bool SystemReaddress(MainUnit& unit) {
  if (!unit.Pair.SystemBound) return true;
  const uint16_t destination = RedundantTargetGet(unit);
  if (destination != io::OwnCpu && destination != io::OtherSystem) return false;
  RedundantTargetSet(unit, destination == io::OwnCpu ? io::OtherSystem : io::OwnCpu);
  return true;
}

// Every failover moves the unit to the other system's station, from which the numbers swap their meaning.
uint16_t SystemDestination(const MainUnit& unit, uint16_t destination, uint32_t switches) {
  if ((unit.Pair.Switches - switches) % 2 == 0) return destination;
  if (destination == io::OwnCpu) return io::OtherSystem;
  return destination == io::OtherSystem ? io::OwnCpu : destination;
}

Result RedundantTargetCheck(MainUnit& unit, Resolve resolve, uint16_t& destination) {
  destination = RedundantTargetGet(unit);
  if (!Resolves(resolve, destination)) return Success;

  const bool bySide = destination < io::FirstSystem;
  std::array<uint16_t, 2> relays{};
  ZT_TRY(RelaysRead(unit, bySide ? SideRelays : SystemRelays, relays));
  uint16_t connected = 0;
  ZT_TRY(ConnectedIndexGet(relays[0], relays[1], connected));
  destination = destination == (bySide ? io::FirstSide : io::FirstSystem) + connected ? io::OwnCpu : io::OtherSystem;
  return Success;
}

Result RedundantModeRead(MainUnit& unit, PairMode& mode) {
  std::array<uint16_t, 2> relays{};
  ZT_TRY(RelaysRead(unit, ModeRelays, relays));
  mode = relays[1] & 1 ? PairMode::Single : relays[0] & 1 ? PairMode::Separated : PairMode::Paired;
  return Success;
}

Result RedundantSystemInformationGet(MainUnit& unit, bool& isPair) {
  isPair = false;
  if (unit.Pair.RedundantAttribute1 == PairState::NeverPair) return Success;
  PairMode mode{};
  ZT_TRY(RedundantModeRead(unit, mode));
  isPair = mode == PairMode::Paired || (mode == PairMode::Separated && unit.Pair.RedundantAttribute1 != 0);
  return Success;
}

Result PairWrite::RedundantSystemStateRead() {
  std::array<uint16_t, 4> relays{};
  ZT_TRY(RelaysRead(Unit, StateRelays, relays));
  uint16_t side = 0;
  uint16_t system = 0;
  ZT_TRY(ConnectedIndexGet(relays[2] & 1, relays[3] & 1, side));
  ZT_TRY(ConnectedIndexGet(relays[0] & 1, relays[1] & 1, system));
  destinations_[side] = io::OwnCpu;
  destinations_[1 - side] = io::OtherSystem;
  names_[side] = io::FirstSystem + system;
  names_[1 - side] = io::SecondSystem - system;
  switches_ = Unit.Pair.Switches;
  return Success;
}

Result PairWrite::Record(size_t system, Result result) {
  if (result != Success && !recorded_) {
    recorded_ = true;
    Unit.Pair.RedundantFailSide = io::FirstSide + system;
    Unit.Pair.RedundantFailCode = names_[system];
  }
  return result;
}

Result PairWrite::Concluded(Result result) {
  if (result == Success) Unit.Pair.FailureClear();
  return result;
}

}  // namespace ztunit

// The two systems of a redundant pair: which is which, and running a step on one of them or on both.
#pragma once

#include <array>

#include "base/restore.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

namespace io {
constexpr uint16_t FirstSide = 976;  // the systems by their present role
constexpr uint16_t SecondSide = 977;
constexpr uint16_t FirstSystem = 978;  // the systems by their fixed names
constexpr uint16_t SecondSystem = 979;
constexpr uint16_t OtherSystem = 980;  // the one that the route does not lead to
}  // namespace io

// The destination is ModuleIoNumber or CpuIoNumber, whichever Open has found in use.
uint16_t RedundantTargetGet(const MainUnit& unit);
void RedundantTargetSet(MainUnit& unit, uint16_t destination);

// After a failover to the partner's station, which knows the two systems by each other's numbers: while the
// destination is bound to one system, readdresses it to the number that still reaches that system. False when the
// destination is neither number.
bool SystemReaddress(MainUnit& unit);

// The number that now reaches the system that `destination`, 1023 or 980, named after `switches` failovers.
uint16_t SystemDestination(const MainUnit& unit, uint16_t destination, uint32_t switches);

// Gives the unit another destination for a while. Such scopes nest. A destination `bound` to one system of the pair
// follows it through the failovers, also where the scope gives it back.
class DestinationScope {
 public:
  DestinationScope(MainUnit& unit, uint16_t destination, bool bound = false)
      : unit_(unit),
        saved_(RedundantTargetGet(unit)),
        bound_(unit.Pair.SystemBound, bound),
        switches_(unit.Pair.Switches) {
    RedundantTargetSet(unit, destination);
  }
  ~DestinationScope() {
    RedundantTargetSet(unit_, bound_.Saved() ? SystemDestination(unit_, saved_, switches_) : saved_);
  }
  DestinationScope(const DestinationScope&) = delete;
  DestinationScope& operator=(const DestinationScope&) = delete;

 private:
  MainUnit& unit_;
  const uint16_t saved_;
  const Restore<bool> bound_;
  const uint32_t switches_;
};

// The destinations that an operation turns into "the connected system" or "the other one" before it sends.
enum class Resolve { Nothing, SecondSide, Sides, SidesAndSystems };

Result RedundantTargetCheck(MainUnit& unit, Resolve resolve, uint16_t& destination);

// A destination that the check turns into 1023 or 980 is bound to that system; any other stays as it was.
template <class Body>
Result OnChosenSystem(MainUnit& unit, Resolve resolve, Body body) {
  uint16_t destination = 0;
  ZT_TRY(RedundantTargetCheck(unit, resolve, destination));
  const bool resolved = destination != RedundantTargetGet(unit);
  const DestinationScope chosen(unit, destination, resolved || unit.Pair.SystemBound);
  return body();
}

enum class PairMode { Paired, Separated, Single };
Result RedundantModeRead(MainUnit& unit, PairMode& mode);

// Whether writes go to both systems, by the host's attribute and the mode.
Result RedundantSystemInformationGet(MainUnit& unit, bool& isPair);

// A value that each system has of its own, indexed like the steps below.
template <class Value>
using PerSystem = std::array<Value, 2>;

// One write to both systems. A step takes the system's index, 0 for side 976. The host learns of the first failure:
// what goes wrong while cleaning up behind it does not replace it in the record.
class PairWrite {
 public:
  explicit PairWrite(MainUnit& unit) : Unit(unit) {}

  Result RedundantSystemStateRead();

  template <class Step>
  Result Unrecorded(size_t system, Step step) {
    const DestinationScope chosen(Unit, SystemDestination(Unit, destinations_[system], switches_), true);
    return step(system);
  }
  template <class Step>
  Result On(size_t system, Step step) {
    return Record(system, Unrecorded(system, step));
  }

  // The second system is left alone when the first one fails.
  template <class Step>
  Result InTurn(Step step) {
    ZT_TRY(On(0, step));
    return On(1, step);
  }

  // Likewise, and a failure on the second system is followed by `undo` on the first.
  template <class Step, class Undo>
  Result InTurn(Step step, Undo undo) {
    ZT_TRY(On(0, step));
    const Result second = On(1, step);
    if (second != Success) Unrecorded(0, undo);
    return second;
  }

  // The second system has its turn whatever the first one answers.
  template <class Step>
  Result OnBoth(Step step) {
    const Result first = On(0, step);
    return FirstFailure(first, On(1, step));
  }
  template <class Step>
  Result OnBothUnrecorded(Step step) {
    const Result first = Unrecorded(0, step);
    return FirstFailure(first, Unrecorded(1, step));
  }

  // The write goes on in spite of the last failure, so a later one takes its place.
  void Forgive() { recorded_ = false; }

  // Ends the write: success clears the record.
  Result Concluded(Result result);

  MainUnit& Unit;

 private:
  Result Record(size_t system, Result result);

  PerSystem<uint16_t> destinations_{};  // as seen from the station of the state read
  uint32_t switches_ = 0;               // the failovers up to then
  PerSystem<uint16_t> names_{};
  bool recorded_ = false;
};

// Runs `body(PairWrite&)` once it is known which system is which.
template <class Body>
Result OnPair(MainUnit& unit, Body body) {
  PairWrite pair(unit);
  ZT_TRY(pair.RedundantSystemStateRead());
  return pair.Concluded(body(pair));
}

}  // namespace ztunit

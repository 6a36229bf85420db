// Whatever is changed for a moment is put back by one of these, on every way out.
#pragma once

#include "base/restore.h"
#include "protocol/compat/compat_unit.h"

namespace ztunit {

class RouteScope : public Restore<Route> {
 public:
  explicit RouteScope(ZTCommunicationUNIT& unit) : Restore(unit.Target) {}
  RouteScope(ZTCommunicationUNIT& unit, const Route& meanwhile) : Restore(unit.Target, meanwhile) {}
};

// Gives the PORT module another time-out, in milliseconds, and then ProtocolTimeout again.
class TimeoutScope {
 public:
  TimeoutScope(CompatUnit& unit, uint32_t timeout) : unit_(&unit), changed_(unit.TimeOutChangeCall(timeout)) {}
  ~TimeoutScope() { End(); }
  TimeoutScope(const TimeoutScope&) = delete;
  TimeoutScope& operator=(const TimeoutScope&) = delete;

  // The PORT module's two answers, for the operations that heed them.
  Result Changed() const { return changed_; }
  Result End() {
    CompatUnit* const unit = unit_;
    unit_ = nullptr;
    return unit != nullptr ? unit->TimeOutChangeCall(unit->ProtocolTimeout) : Success;
  }

 private:
  CompatUnit* unit_;
  const Result changed_;
};

// Holds a pending cancel back, so that a cancelled operation can still clean up.
class CancelPause {
 public:
  explicit CancelPause(ZTCommunicationUNIT& unit) : unit_(unit), pending_(unit.CancelRequest == 1) {
    if (pending_) unit_.RequestCancel(0);
  }
  ~CancelPause() {
    if (pending_) unit_.RequestCancel(1);
  }
  CancelPause(const CancelPause&) = delete;
  CancelPause& operator=(const CancelPause&) = delete;

 private:
  ZTCommunicationUNIT& unit_;
  const bool pending_;
};

// Keeps an inner operation out of the progress count. Most operations switch counting on behind it even when it was
// off before, and hosts that never call StatusInitialize rely on that.
class ProgressPause {
 public:
  enum After { ThenOn, ThenAsBefore };

  ProgressPause(ZTCommunicationUNIT& unit, After after)
      : mode_(unit.Status.ProgressMode), after_(after == ThenOn || mode_) {
    mode_ = false;
  }
  ~ProgressPause() { mode_ = after_; }
  ProgressPause(const ProgressPause&) = delete;
  ProgressPause& operator=(const ProgressPause&) = delete;

 private:
  bool& mode_;
  const bool after_;
};

}  // namespace ztunit

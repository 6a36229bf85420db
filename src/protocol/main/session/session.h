#pragma once

#include "base/restore.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// Requests go out without the session element.
class SessionSuspendScope : public Restore<SessionElement> {
 public:
  explicit SessionSuspendScope(MainUnit& unit) : Restore(unit.Session.User, SessionElement{}) {}
};

// Puts CpuIdentity, and with it the framing, back. With an empty identity meanwhile, requests go out plain.
class IdentityScope : public Restore<Identity> {
 public:
  explicit IdentityScope(MainUnit& unit) : Restore(unit.Session.CpuIdentity) {}
  IdentityScope(MainUnit& unit, const Identity& meanwhile) : Restore(unit.Session.CpuIdentity, meanwhile) {}
};

// On a controller with the session's framing: takes the identity of the CPU at another I/O number, and the limits that
// go with it. The unit goes on addressing the CPU that it addressed before.
Result SessionTargetSwitch(MainUnit& unit, uint16_t ioNumber);

}  // namespace ztunit

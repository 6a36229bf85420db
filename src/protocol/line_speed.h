// Agreeing a line speed. A station that does not answer at the wanted speed is asked for it at the fallback speed.
#pragma once

#include "protocol/link_check.h"

namespace ztunit {

// Sets the speed of the open line, with the record's other settings.
Result LineSpeedChange(CompatUnit& unit, const OpenParameter& record, uint32_t baudRate);

// Closes the unit and opens it again for the fallback speed; `actualRate` is what the PORT module then reports.
Result FallbackReopen(CompatUnit& unit, OpenParameter& record, uint32_t& actualRate);

// Runs `ask()`, whose result goes to `asked`, on a line just opened for the fallback speed. A PORT module that
// reports another speed as `actualRate` is switched to the fallback for that time and then to the unit's BaudRate.
template <class Ask>
Result AtFallbackSpeed(CompatUnit& unit, const OpenParameter& record, uint32_t actualRate, Result& asked, Ask ask) {
  const bool switched = actualRate != FallbackBaudRate;
  if (switched) ZT_TRY(LineSpeedChange(unit, record, FallbackBaudRate));
  asked = ask();
  return switched ? LineSpeedChange(unit, record, unit.BaudRate) : Success;
}

// A link check that asks for the record's speed, with its time-out.
using LinkCheckForm = Result (*)(CompatUnit& unit, uint32_t timeoutMs, LinkCheckReply& reply);

enum class LinePeer { Controller, HmiDevice };

// Opens the PORT module with the unit's own `record` at a speed that the peer takes, or leaves it closed and the
// record's speed as it was.
Result LineSpeedNegotiate(CompatUnit& unit, OpenParameter& record, LinePeer peer, LinkCheckForm check,
                          LinkCheckReply& reply);

// The search of a link that opens and closes the whole unit, to a serial communication module. `check` reads the
// speed from the unit's own `record`. Success leaves the unit open on a module of a known model.
Result ModuleLineOpen(CompatUnit& unit, OpenParameter& record, LinkCheckForm check);

}  // namespace ztunit

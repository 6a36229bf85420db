// What the two layers' traces have in common.
#pragma once

#include "protocol/compat/file_commands.h"
#include "protocol/frame.h"
#include "ztunit/traces.h"

namespace ztunit {

// The special relays that start and trigger a trace.
struct TraceRelays {
  const char* Run;
  const char* Trigger;
};
constexpr TraceRelays SamplingRelays{"SM801", "SM803"};

constexpr uint32_t TraceStateUnknown = UINT32_MAX;

// The two status values lie this far behind the settings in a trace file.
constexpr uint32_t TraceValuesOffset = 4;

// Registers a file, or sends only the mode, and completes the progress.
Result TraceRegistSend(CompatUnit& unit, Command command, uint32_t mode, const LocatedFile& file);

// Sets the run relay to the mode and clears the trigger, in one request.
Result TraceRelaysWrite(CompatUnit& unit, const TraceRelays& relays, uint32_t mode);

// Each presets the status and fills in its state. The first also gives the registered file; the second is the whole
// status read of a trace that has no values.
Result TraceTableRead(CompatUnit& unit, uint32_t table, TraceStatus& status, LocatedFile& file);
Result TraceStateRead(CompatUnit& unit, uint32_t table, uint32_t presetState, TraceStatus& status);

}  // namespace ztunit

// The catalogue of calls: every operation with valid arguments and with heap buffers of exactly the documented size.
#pragma once

#include <span>
#include <string_view>

#include "support/rig.h"

namespace ztunit::test {

struct Call {
  std::string_view Operation;
  // Answers what the operation does, or its size query if that fails. Some calls first prepare the unit with other
  // operations. None allocates in a way that AllocationFailure counts.
  Result (*Run)(Rig& rig);
  bool Served = true;     // by any route at all
  bool Prepares = false;  // its first step reaches the PORT module even where the operation is refused
};

// One or a few for each line of unit/operations.def, by subject.
std::span<const Call> AllCalls();

// Gives a controller the files, tables and abilities that the calls need, and plausible replies to the commands that it
// does not simulate. Only its identity stays. It is due before Rig::Connected, and again after a call, which may have
// deleted anything.
void Furnish(standin::Controller& plc);

// A digest of what the calls left in their buffers since the last look, so that two runs of a call can be compared.
uint64_t BufferDigestTake();
void BufferDigestAdd(ByteView bytes);

// How many requests the last call's preparation sent, so that a failure of the preparation tells from one of the call.
uint32_t PreparationTake();
void PreparationEnd(Rig& rig);

}  // namespace ztunit::test

#include "support/calls/notation.h"

namespace ztunit::test {

std::span<const Call> AllCalls() {
  using namespace calls;
  static const Calls all = [] {
    Calls joined;
    for (const Calls& subject : {ConnectionCalls(), ControlCalls(), DeviceCalls(), FileCalls(), NetworkCalls(),
                                 ProgramCalls(), SecurityCalls(), TraceCalls(), VFCalls(), PairCalls()}) {
      joined.insert(joined.end(), subject.begin(), subject.end());
    }
    return joined;
  }();
  return all;
}

}  // namespace ztunit::test

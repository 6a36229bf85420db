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

namespace {

constexpr uint64_t DigestStart = 0xCBF29CE484222325, DigestPrime = 0x100000001B3;
uint64_t digest = DigestStart;

}  // namespace

uint64_t BufferDigestTake() { return std::exchange(digest, DigestStart); }

void BufferDigestAdd(ByteView bytes) {
  for (const uint8_t byte : bytes) digest = (digest ^ byte) * DigestPrime;
}

}  // namespace ztunit::test

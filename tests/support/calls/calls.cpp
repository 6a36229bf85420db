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
uint32_t preparation = 0;

}  // namespace

uint64_t BufferDigestTake() { return std::exchange(digest, DigestStart); }

void BufferDigestAdd(ByteView bytes) {
  for (const uint8_t byte : bytes) digest = (digest ^ byte) * DigestPrime;
}

uint32_t PreparationTake() { return std::exchange(preparation, 0); }

void PreparationEnd(Rig& rig) { preparation = static_cast<uint32_t>(rig.Station().Commands.size()); }

}  // namespace ztunit::test

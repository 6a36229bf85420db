// The allocations of each call fail in turn. What that leaks, the sanitizer reports.
#include "support/calls/calls.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class OutOfMemory : public UnitTest {
 protected:
  // Whether the call came as far as the failure.
  bool Struck(const Call& call, const char* route, uint32_t successes) {
    if (!untouched_) {
      Station() = {};
      Furnish(Plc());
      Start(route);
    }
    std::optional<AllocationFailure> failure(successes);
    const Result result = call.Run(*this);
    const bool happened = failure->Happened();
    failure.reset();

    untouched_ = result == UNIT_E_NOT_SUPPORTED && Commands().empty();
    if (happened) {
      EXPECT_EQ(result, UNIT_E_OUT_OF_MEMORY) << route << ' ' << call.Operation << ", allocation " << successes;
    }
    return happened;
  }

  bool untouched_ = false;
};

TEST_F(OutOfMemory, IsWhatEveryCallAnswers) {
  for (const char* route : {"EtherDirectPlcTn", "EtherPlcTnToVnZ", "EtherPlcTnToVnY", "EtherPlcTnToVF",
                            "EtherPlcTnToVRU1", "EtherPlcTnToVnKR"}) {
    untouched_ = false;
    for (const Call& call : AllCalls()) {
      // The later ones are mostly a loop's.
      for (uint32_t successes = 0; Struck(call, route, successes);) successes += 1 + successes / 4;
    }
  }
}

}  // namespace
}  // namespace ztunit::test

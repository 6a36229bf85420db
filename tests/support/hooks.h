#pragma once

namespace ztunit::test {

// Diverts the module's calls for time and memory, so that FakeClock and AllocationFailure can answer them.
void HooksInstall();

}  // namespace ztunit::test

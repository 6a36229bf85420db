#include "support/fake_clock.h"

#include <utility>

namespace ztunit::test {
namespace {

FakeClock* current = nullptr;

}  // namespace

FakeClock::FakeClock() {
  // Recording a sleep should not be the allocation that a test makes fail.
  Sleeps.reserve(64);
  current = this;
}

FakeClock::~FakeClock() { current = nullptr; }

FakeClock* FakeClock::Current() { return current; }

uint32_t FakeClock::TickCount() { return std::exchange(Ticks, Ticks + TicksPerReading); }

void FakeClock::Sleep(uint32_t milliseconds) {
  Sleeps.push_back(milliseconds);
  Advance(milliseconds);
}

}  // namespace ztunit::test

#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace ztunit::test {

// While one exists, the module's time stands still unless it sleeps or the test moves it. One at a time.
class FakeClock {
 public:
  FakeClock();
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  // The one that exists, or null.
  static FakeClock* Current();

  void Advance(uint32_t milliseconds) { Ticks += milliseconds; }

  // What the module's calls come to.
  uint32_t TickCount();
  void Sleep(uint32_t milliseconds);

  uint32_t Ticks = 1'000'000;
  // Added after each reading of the tick count, so that a loop which only polls comes to its time-out.
  uint32_t TicksPerReading = 0;
  // Every sleep of the module in milliseconds, in order; each has advanced `Ticks`.
  std::vector<uint32_t> Sleeps;
  // A Friday. It does not move with the ticks.
  platform::LocalTime Now{.Year = 2024, .Month = 3, .Day = 15, .Hour = 10, .Minute = 20, .Second = 30, .DayOfWeek = 5};
};

}  // namespace ztunit::test

#pragma once

#include <cstdint>

namespace ztunit::platform {

struct LocalTime {
  uint16_t Year = 0;       // in full, such as 2024
  uint16_t Month = 0;      // 1 to 12
  uint16_t Day = 0;        // 1 to 31
  uint16_t Hour = 0;       // 0 to 23
  uint16_t Minute = 0;     // 0 to 59
  uint16_t Second = 0;     // 0 to 59
  uint16_t DayOfWeek = 0;  // 0 is Sunday
};

// Milliseconds since some moment. It wraps after 49.7 days, so only differences mean anything.
uint32_t TickCount();
void Sleep(uint32_t milliseconds);
LocalTime LocalTimeNow();

// The C library's process clock; -1 when it is unavailable.
int32_t ProcessClock();
uint64_t PerformanceCounter();

}  // namespace ztunit::platform

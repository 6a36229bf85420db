#include "platform/clock.h"

#include <windows.h>

#include <ctime>

namespace ztunit::platform {

uint32_t TickCount() { return GetTickCount(); }

void Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

LocalTime LocalTimeNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wDayOfWeek};
}

int32_t ProcessClock() { return std::clock(); }

uint64_t PerformanceCounter() {
  LARGE_INTEGER count{};
  QueryPerformanceCounter(&count);
  return count.QuadPart;
}

}  // namespace ztunit::platform

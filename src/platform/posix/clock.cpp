#include "platform/clock.h"

#include <cerrno>
#include <ctime>

namespace ztunit::platform {
namespace {

constexpr uint32_t NanosecondsPerMillisecond = 1'000'000;
constexpr uint64_t NanosecondsPerSecond = 1'000'000'000;

uint64_t Nanoseconds(clockid_t source) {
  timespec now{};
  clock_gettime(source, &now);
  return now.tv_sec * NanosecondsPerSecond + now.tv_nsec;
}

}  // namespace

uint32_t TickCount() { return static_cast<uint32_t>(Nanoseconds(CLOCK_BOOTTIME) / NanosecondsPerMillisecond); }

void Sleep(uint32_t milliseconds) {
  timespec rest{milliseconds / 1000, long{milliseconds % 1000} * NanosecondsPerMillisecond};
  while (nanosleep(&rest, &rest) != 0 && errno == EINTR) continue;
}

LocalTime LocalTimeNow() {
  const time_t seconds = time(nullptr);
  tm now{};
  localtime_r(&seconds, &now);
  const auto field = [](int value) { return static_cast<uint16_t>(value); };
  return {field(now.tm_year + 1900), field(now.tm_mon + 1), field(now.tm_mday), field(now.tm_hour),
          field(now.tm_min),         field(now.tm_sec),     field(now.tm_wday)};
}

int32_t ProcessClock() { return static_cast<int32_t>(clock()); }

uint64_t PerformanceCounter() { return Nanoseconds(CLOCK_MONOTONIC); }

}  // namespace ztunit::platform

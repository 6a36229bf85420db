// The linker sends the calls of each `name` to `__wrap_name`; `__real_name` is the system's own.
#include "support/hooks.h"

#include <ctime>
#include <new>

#include "support/fake_clock.h"
#include "support/test_system.h"

using ztunit::test::AllocationFailure;
using ztunit::test::FakeClock;

void ztunit::test::HooksInstall() {}

extern "C" {

decltype(clock_gettime) __real_clock_gettime;
decltype(localtime_r) __real_localtime_r;
decltype(nanosleep) __real_nanosleep;
void* __real_malloc(size_t size);
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);

int __wrap_clock_gettime(clockid_t source, timespec* now) {
  if (!FakeClock::Current() || source != CLOCK_BOOTTIME) return __real_clock_gettime(source, now);
  const uint32_t ticks = FakeClock::Current()->TickCount();
  *now = {ticks / 1000, ticks % 1000 * 1'000'000};
  return 0;
}

tm* __wrap_localtime_r(const time_t* seconds, tm* local) {
  if (!FakeClock::Current()) return __real_localtime_r(seconds, local);
  const ztunit::platform::LocalTime& now = FakeClock::Current()->Now;
  *local = {now.Second, now.Minute, now.Hour, now.Day, now.Month - 1, now.Year - 1900, now.DayOfWeek};
  return local;
}

int __wrap_nanosleep(const timespec* span, timespec* rest) {
  if (!FakeClock::Current()) return __real_nanosleep(span, rest);
  FakeClock::Current()->Sleep(span->tv_sec * 1000 + span->tv_nsec / 1'000'000);
  return 0;
}

void* __wrap_malloc(size_t size) { return AllocationFailure::StrikesNow() ? nullptr : __real_malloc(size); }

// operator new and operator new[], then their std::nothrow forms.
void* __wrap__Znwm(size_t size) {
  return AllocationFailure::StrikesNow() ? throw std::bad_alloc() : __real__Znwm(size);
}
void* __wrap__Znam(size_t size) {
  return AllocationFailure::StrikesNow() ? throw std::bad_alloc() : __real__Znam(size);
}
void* __wrap__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t&) {
  return AllocationFailure::StrikesNow() ? nullptr : __real__Znwm(size);
}
void* __wrap__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t&) {
  return AllocationFailure::StrikesNow() ? nullptr : __real__Znam(size);
}

}  // extern "C"

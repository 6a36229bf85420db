// Dates and times as a FAT directory entry holds them.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace ztunit {

struct FileStamp {
  uint16_t Date = 0;
  uint16_t Time = 0;
};

// A value out of range carries into its neighbour, and the year wraps every 128 years.
constexpr FileStamp FileStampMake(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                                  uint32_t second) {
  return {static_cast<uint16_t>((year - 1980) * 512 + month * 32 + day),
          static_cast<uint16_t>(hour * 2048 + minute * 32 + second / 2)};
}

// The T-series forms cut each value to its field instead.
constexpr FileStamp FileStampMakeTn(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute,
                                    uint32_t second) {
  return FileStampMake(year, month % 16, day % 32, hour, minute % 64, second % 64);
}

constexpr FileStamp FileStampMake(const platform::LocalTime& time) {
  return FileStampMake(time.Year, time.Month, time.Day, time.Hour, time.Minute, time.Second);
}

inline FileStamp FileStampNow() { return FileStampMake(platform::LocalTimeNow()); }

}  // namespace ztunit

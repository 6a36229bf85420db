// What a model code, which is also the status word of a link check, tells of the station that answered.
#pragma once

#include <cstdint>

namespace ztunit::model {

constexpr bool IsVSeries(uint16_t code) {
  return (code & 0xE1C0) == 0x0040 || (code & 0xE1F0) == 0x0160 || (code & 0xE000) == 0x2000;
}
constexpr bool IsTSeries(uint16_t code) { return (code & 0xEC00) == 0x0400; }
constexpr bool IsWSeries(uint16_t code) { return (code & 0xF800) == 0x4800; }
constexpr bool IsVOrWSeries(uint16_t code) { return IsVSeries(code) || IsWSeries(code); }
constexpr bool IsVF(uint16_t code) { return (code & 0xFFF0) == 0x0230; }
constexpr bool IsHmiDevice(uint16_t code) { return (code & 0xFF4F) == 0xE340; }
constexpr bool IsVOrTSerialModule(uint16_t code) { return (code & 0xFF40) == 0xB040 || (code & 0xFF40) == 0xE540; }
constexpr bool IsWSerialModule(uint16_t code) { return (code & 0xFFE0) == 0x6620; }
constexpr bool IsSerialModule(uint16_t code) { return IsVOrTSerialModule(code) || IsWSerialModule(code); }

// The V-series CPUs that cannot be reached through a relaying device.
constexpr bool IsUnrelayable(uint16_t code) { return (code & 0xEDFF) == 0x0040; }

// Whether the CPU hands out a challenge in place of asking for the access code.
constexpr bool VSeriesChallenges(uint16_t code) { return (code & 0x2200) == 0x0200; }
constexpr bool TSeriesChallenges(uint16_t code) { return (code & 0x2C00) == 0x0400; }
constexpr bool Challenges(uint16_t code) { return VSeriesChallenges(code) || TSeriesChallenges(code); }

}  // namespace ztunit::model

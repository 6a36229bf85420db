#include "platform/random.h"

#include "crypto/hash.h"
#include "platform/clock.h"

namespace ztunit {
namespace {

constexpr std::string_view Label = "ZTUNIT_PLC_TN random byte source";
static_assert(Label.size() == 32);

Digest TimeSeed() {
  const platform::LocalTime now = platform::LocalTimeNow();
  Digest seed{};
  size_t at = 0;
  for (const int field : {+now.Second, +now.Day, +now.Hour, now.Month - 1, +now.Minute, now.Year - 1900}) {
    seed[at++] = static_cast<uint8_t>(field);
  }
  const auto append = [&](auto value) {
    for (; value != 0 && at < seed.size(); value >>= 8) seed[at++] = static_cast<uint8_t>(value);
  };
  if (const int32_t clock = platform::ProcessClock(); clock != -1) {
    append(clock);
    append(static_cast<uint32_t>(platform::PerformanceCounter()));
  }
  return seed;
}

}  // namespace

Result RandomGenerate(ByteSpan output) {
  Digest seed = TimeSeed();
  // The clocks alone could be guessed.
  if (Digest noise; platform::SystemRandomFill(noise)) {
    for (size_t i = 0; i < seed.size(); ++i) seed[i] ^= noise[i];
  }
  return HashCalc(BytesOf(Label), seed, HashTypeSha256, output);
}

}  // namespace ztunit

// The small fixed frames, outside the command protocol, that find out who is on a serial line and agree its speed.
#pragma once

#include <array>

#include "protocol/challenge.h"
#include "protocol/compat/compat_unit.h"

namespace ztunit {

constexpr uint32_t FallbackBaudRate = 9600;  // at which every station listens until a speed is agreed
constexpr uint32_t LinkCheckTimeoutMs = 1000;
constexpr uint32_t LinkCheckReadMax = 4096;
constexpr uint32_t LineSettleMs = 50;  // after a line is reopened at another speed

// 1 to 5 for 9,600 to 115,200 baud, and 1 for any other rate.
uint8_t SpeedCodeOf(uint32_t baudRate);
// 0 for a code outside 1 to 5.
uint32_t BaudRateOf(uint32_t speedCode);

struct LinkCheckFrame {
  explicit LinkCheckFrame(uint32_t baudRate) : SpeedCode(SpeedCodeOf(baudRate)) {}

  uint8_t Start[5] = {0x00, 0x10, 0x02, 0xFF, 0xFF};
  uint8_t Destination = 0xFC;  // 0 passes through a relaying device
  uint8_t SpeedCode;
  uint8_t End[2] = {0x10, 0x03};
};

struct LinkCheckReply {
  static constexpr size_t Size = 11;
  static constexpr size_t ExtendedSize = 27;

  // Takes the fields of an undoubled reply, and the challenge if the reply is long enough to have one.
  static LinkCheckReply Of(ByteView bytes);

  uint8_t SpeedCode() const { return Speed & 0x0F; }
  bool TakesWantedSpeed() const { return SpeedCode() == 15; }
  bool KeepsLine() const { return (Speed & 0x10) != 0; }
  bool WantsKeyedAnswer() const { return (Mode & 0x02) != 0; }

  uint8_t Speed = 0;
  uint16_t Status = 0;  // the model code
  uint8_t Mode = 0;
  std::array<uint8_t, ChallengeSize> Challenge{};
};

struct LinkCheckOptions {
  uint32_t TimeoutMs = LinkCheckTimeoutMs;  // on top of InitialTimeout
  uint32_t ReadMax = LinkCheckReadMax;      // bytes, those before the reply included
  bool Extended = false;                    // also reads the challenge of a CPU that has one
};

Result LinkCheckExchange(CompatUnit& unit, const LinkCheckFrame& frame, const LinkCheckOptions& options,
                         LinkCheckReply& reply);

// The compatible Open's shorter frame, which yields a model code.
Result ConnectProbe(CompatUnit& unit, uint16_t& modelCode);

// Reads InitialTimeout from the registry.
void IniTimeoutLoad(CompatUnit& unit);

}  // namespace ztunit

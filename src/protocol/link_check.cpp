#include "protocol/link_check.h"

#include <algorithm>

#include "modules/registry_keys.h"
#include "platform/registry.h"
#include "protocol/dle.h"
#include "protocol/models.h"
#include "protocol/reader.h"
#include "protocol/serial_line.h"

namespace ztunit {
namespace {

constexpr std::array<uint32_t, 5> BaudRates = {9600, 19200, 38400, 57600, 115200};
constexpr size_t StartSize = 3;

bool HasStart(ByteView part) { return part[0] == 0 && part[1] == Dle && part[2] == Stx; }
bool HasEnd(ByteView part) { return part[part.size() - 2] == Dle && part.back() == Etx; }

// Reads the one or two parts of a reply byte by byte, within one allowance of bytes.
class PartReceiver {
 public:
  PartReceiver(PortModule port, uint32_t readMax) : port_(port), readsLeft_(readMax) {}

  Result Receive(ByteSpan part, bool searchStart) {
    for (uint8_t& byte : part.first(StartSize)) ZT_TRY(Next(byte));
    while (!HasStart(part)) {
      if (!searchStart) return UNIT_E_REPLY_INVALID;
      part[0] = part[1];
      part[1] = part[2];
      ZT_TRY(Next(part[2]));
    }
    bool afterDle = false;
    for (size_t at = StartSize; at + 1 < part.size();) {
      ZT_TRY(Next(part[at]));
      const bool doubled = afterDle && part[at] == Dle;
      afterDle = !doubled && part[at] == Dle;
      if (!doubled) ++at;
    }
    ZT_TRY(Next(part.back()));
    return HasEnd(part) ? Success : UNIT_E_REPLY_INVALID;
  }

 private:
  Result Next(uint8_t& byte) {
    if (readsLeft_ == 0) return UNIT_E_REPLY_INVALID;
    --readsLeft_;
    return BytesReceive(port_, RecordBytes(byte));
  }

  PortModule port_;
  uint32_t readsLeft_;
};

// Sends a frame and runs `receive()` under a time-out of its own.
template <class Receive>
Result TimedTurn(CompatUnit& unit, ByteView frame, uint32_t timeoutMs, Receive receive) {
  const PortModule port = unit.PortProxy;
  port.ChangeCommTimeout(unit.InitialTimeout + timeoutMs);
  LineFlagsRaise(port);
  ZT_TRY(ModemStatusCheck(port));
  Result result = BytesSend(port, frame);
  if (result == Success) result = receive();
  LineFlagsLower(port);
  port.ChangeCommTimeout(unit.ProtocolTimeout);
  return result;
}

// Slides a window over the line until it holds a whole reply.
Result ProbeReplyReceive(PortModule port, ByteSpan window) {
  constexpr uint32_t SkippedMax = 2048;
  Result result = BytesReceive(port, window);
  for (uint32_t skipped = 0; !HasStart(window) || !HasEnd(window); ++skipped) {
    if (skipped == SkippedMax) return UNIT_E_REPLY_INVALID;
    std::copy(window.begin() + 1, window.end(), window.begin());
    ZT_TRY(BytesReceive(port, window.last(1)));
    result = Success;
  }
  return result;
}

}  // namespace

uint8_t SpeedCodeOf(uint32_t baudRate) {
  const auto found = std::find(BaudRates.begin(), BaudRates.end(), baudRate);
  return found == BaudRates.end() ? 1 : static_cast<uint8_t>(found - BaudRates.begin() + 1);
}

uint32_t BaudRateOf(uint32_t speedCode) {
  return InRange(speedCode, 1, BaudRates.size()) ? BaudRates[speedCode - 1] : 0;
}

LinkCheckReply LinkCheckReply::Of(ByteView bytes) {
  constexpr size_t SpeedAt = 6;
  LinkCheckReply reply;
  Reader(bytes, SpeedAt).Read(reply.Speed, reply.Status);
  Reader(bytes, Size + StartSize).Read(reply.Mode, reply.Challenge);
  return reply;
}

Result LinkCheckExchange(CompatUnit& unit, const LinkCheckFrame& frame, const LinkCheckOptions& options,
                         LinkCheckReply& reply) {
  std::array<uint8_t, LinkCheckReply::ExtendedSize> bytes{};
  const auto receive = [&] {
    PartReceiver receiver(unit.PortProxy, options.ReadMax);
    ZT_TRY(receiver.Receive(ByteSpan(bytes).first(LinkCheckReply::Size), true));
    if (!options.Extended || !model::Challenges(LinkCheckReply::Of(bytes).Status)) return Success;
    return receiver.Receive(ByteSpan(bytes).subspan(LinkCheckReply::Size), false);
  };
  ZT_TRY(TimedTurn(unit, RecordBytes(frame), options.TimeoutMs, receive));
  reply = LinkCheckReply::Of(bytes);
  return Success;
}

Result ConnectProbe(CompatUnit& unit, uint16_t& modelCode) {
  constexpr size_t ModelCodeAt = 5;
  const uint8_t speed = unit.BaudRate == 9600 ? 0xF0 : unit.BaudRate == 38400 ? 0xF2 : 0xF1;
  const uint8_t frame[] = {0x00, Dle, Stx, speed, 0xFF, Dle, Etx};
  std::array<uint8_t, 9> window{};
  ZT_TRY(TimedTurn(unit, frame, LinkCheckTimeoutMs, [&] { return ProbeReplyReceive(unit.PortProxy, window); }));
  modelCode = LoadU16(window, ModelCodeAt);
  return Success;
}

void IniTimeoutLoad(CompatUnit& unit) {
  uint32_t seconds = 0;
  platform::RegistryNumberRead(CommunicationKey, "IniCommTimeOutValue", seconds);
  unit.InitialTimeout = seconds * 1000;
}

}  // namespace ztunit

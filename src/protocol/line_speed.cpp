#include "protocol/line_speed.h"

#include "platform/clock.h"
#include "protocol/models.h"

namespace ztunit {
namespace {

constexpr uint32_t ControllerTimeoutMs = 1100;
constexpr uint32_t ControllerFallbackTimeoutMs = 2000;

// Puts the speed that a station offers into the record; UNIT_E_LINE_BAUD for none or one above the unit's BaudRate.
Result OfferedSpeedTake(const CompatUnit& unit, const LinkCheckReply& reply, OpenParameter& record) {
  if (reply.TakesWantedSpeed()) return Success;
  const uint32_t offered = BaudRateOf(reply.SpeedCode());
  if (offered == 0 || offered > unit.BaudRate) return UNIT_E_LINE_BAUD;
  record.BaudRate = offered;
  return Success;
}

class Negotiation {
 public:
  Negotiation(CompatUnit& unit, OpenParameter& record, LinePeer peer, LinkCheckForm check, LinkCheckReply& reply)
      : unit_(unit), port_(unit.PortProxy), record_(record), peer_(peer), check_(check), reply_(reply) {}

  Result Run() {
    ZT_TRY(port_.Open(&record_));
    port_.BaudRateGet(&unit_.BaudRate);
    record_.BaudRate = unit_.BaudRate;
    if (Ask() == Success) return KeepsLine() || reply_.TakesWantedSpeed() ? Success : CloseAfter(UNIT_E_LINE_BAUD);

    ZT_TRY(HeededByHmi(port_.Close()));
    record_.BaudRate = FallbackBaudRate;
    ZT_TRY(port_.Open(&record_));
    if (const Result failure = AskAtFallbackSpeed()) return CloseAfter(failure);
    if (KeepsLine()) return Success;

    ZT_TRY(HeededByHmi(port_.Close()));
    ZT_TRY(OfferedSpeedTake(unit_, reply_, record_));
    const Result opened = port_.Open(&record_);
    platform::Sleep(LineSettleMs);
    return opened;
  }

 private:
  bool IsHmi() const { return peer_ == LinePeer::HmiDevice; }
  bool KeepsLine() const { return !IsHmi() && reply_.KeepsLine(); }
  Result HeededByHmi(Result result) const { return IsHmi() ? result : Success; }
  Result Ask() { return check_(unit_, IsHmi() ? LinkCheckTimeoutMs : ControllerTimeoutMs, reply_); }

  Result AskAtFallbackSpeed() {
    uint32_t actualRate = 0;
    ZT_TRY(HeededByHmi(port_.BaudRateGet(&actualRate)));
    Result asked = Success;
    ZT_TRY(AtFallbackSpeed(unit_, record_, actualRate, asked, [&] {
      record_.BaudRate = unit_.BaudRate;
      // A controller is asked twice, the first time with more patience.
      return !IsHmi() && check_(unit_, ControllerFallbackTimeoutMs, reply_) == Success ? Success : Ask();
    }));
    return asked;
  }

  Result CloseAfter(Result failure) {
    port_.Close();
    return failure;
  }

  CompatUnit& unit_;
  const PortModule port_;
  OpenParameter& record_;
  const LinePeer peer_;
  const LinkCheckForm check_;
  LinkCheckReply& reply_;
};

}  // namespace

Result LineSpeedChange(CompatUnit& unit, const OpenParameter& record, uint32_t baudRate) {
  const LineControl control{baudRate,
                            {static_cast<uint8_t>(record.CommControl1), static_cast<uint8_t>(record.CommControl2),
                             static_cast<uint8_t>(record.CommControl3), static_cast<uint8_t>(record.CommControl4)}};
  return unit.PortProxy.ChangeCommControl(&control);
}

Result FallbackReopen(CompatUnit& unit, OpenParameter& record, uint32_t& actualRate) {
  unit.ZTCommunicationUNITSerial::Close();
  record.BaudRate = FallbackBaudRate;
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(&record));
  unit.PortProxy.BaudRateGet(&actualRate);
  return Success;
}

// The fallback speed goes into the record while it is tried; a line opened again after a failure gets the old one.
Result LineSpeedNegotiate(CompatUnit& unit, OpenParameter& record, LinePeer peer, LinkCheckForm check,
                          LinkCheckReply& reply) {
  const uint32_t speed = record.BaudRate;
  const Result result = Negotiation(unit, record, peer, check, reply).Run();
  if (result != Success) record.BaudRate = speed;
  return result;
}

Result ModuleLineOpen(CompatUnit& unit, OpenParameter& record, LinkCheckForm check) {
  ZT_TRY(unit.ZTCommunicationUNITSerial::Open(&record));
  unit.PortProxy.BaudRateGet(&unit.BaudRate);
  record.BaudRate = unit.BaudRate;
  LinkCheckReply reply;
  if (check(unit, LinkCheckTimeoutMs, reply) == Success) {
    if (!reply.KeepsLine() && !reply.TakesWantedSpeed()) return unit.CloseOnFailure(UNIT_E_LINE_BAUD);
    return model::IsSerialModule(reply.Status) ? Success : unit.CloseOnFailure(UNIT_E_CPU_MISMATCH);
  }

  uint32_t actualRate = 0;
  ZT_TRY(FallbackReopen(unit, record, actualRate));
  Result asked = Success;
  ZT_TRY(unit.CloseOnFailure(AtFallbackSpeed(unit, record, actualRate, asked, [&] {
    record.BaudRate = unit.BaudRate;
    return check(unit, LinkCheckTimeoutMs, reply);
  })));
  unit.ZTCommunicationUNITSerial::Close();
  ZT_TRY(asked);
  ZT_TRY(OfferedSpeedTake(unit, reply, record));
  if (!model::IsSerialModule(reply.Status)) return UNIT_E_CPU_MISMATCH;
  return unit.ZTCommunicationUNITSerial::Open(&record);
}

}  // namespace ztunit

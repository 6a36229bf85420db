#include "protocol/main/link/open.h"

#include <utility>

#include "modules/registry_keys.h"
#include "platform/registry.h"
#include "protocol/compat/identification.h"
#include "protocol/line_speed.h"
#include "protocol/main/link/handshake.h"
#include "protocol/models.h"
#include "protocol/open_parameter.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

bool PassesThrough(const MainUnit& unit) { return unit.PortOpenParameter.TargetType == PassThroughTarget; }

LinkCheckFrame LinkCheckFrameMake(const MainUnit& unit) {
  LinkCheckFrame frame(unit.PortOpenParameter.BaudRate);
  if (PassesThrough(unit)) frame.Destination = 0;
  return frame;
}

Result LinkCheckEx(CompatUnit& base, uint32_t timeoutMs, LinkCheckReply& reply) {
  auto& unit = static_cast<MainUnit&>(base);
  return LinkCheckExchange(unit, LinkCheckFrameMake(unit), {.TimeoutMs = unit.GsmTimeout + timeoutMs, .Extended = true},
                           reply);
}

Result ControllerIdentify(MainUnit& unit, const LinkCheckReply& link) {
  const uint16_t code = link.Status;
  if (!model::IsVSeries(code) && !model::IsTSeries(code) && !model::IsWSeries(code) && !model::IsHmiDevice(code)) {
    return UNIT_E_CPU_MISMATCH;
  }
  if (PassesThrough(unit) && model::IsUnrelayable(code)) return UNIT_E_CPU_MISMATCH;

  const RouteScope ownStation(unit, Route::OwnStation());
  if (model::Challenges(code)) return ChallengeAnswer(unit, link);
  return model::IsHmiDevice(code) ? Success : AccessHandshake(unit);
}

}  // namespace

bool IsMultidrop(const OpenParameter& parameter) {
  return (parameter.TargetType == 102 || parameter.TargetType == 104) && parameter.StationNumber <= 31;
}

void SmallRequestsSettle(MainUnit& unit, bool asked, std::optional<uint32_t> receiveSize) {
  UnloweredSizes& unlowered = unit.Unlowered;
  if (unlowered.Limits) unit.Limits = *std::exchange(unlowered.Limits, std::nullopt);
  if (unlowered.ReceiveSizeMax) unit.ReceiveSizeMax = *std::exchange(unlowered.ReceiveSizeMax, std::nullopt);
  if (asked) SmallRequestsLower(unit);
  if (receiveSize) unlowered.ReceiveSizeMax = std::exchange(unit.ReceiveSizeMax, *receiveSize);
}

void SmallRequestsLower(MainUnit& unit) {
  if (!unit.Unlowered.Limits) unit.Unlowered.Limits = unit.Limits;
  unit.Limits.OtherStationSet();
}

Result OpenParameterTake(MainUnit& unit, OpenParameter& parameter) {
  SmallRequestsSettle(unit, IsOtherStation(parameter));
  ZT_TRY(StationNumberSettle(parameter));
  unit.PortOpenParameter = parameter;
  unit.ProtocolTimeout = parameter.TimeOut;
  return Success;
}

Result BuffersOpen(MainUnit& unit, OpenParameter& parameter) {
  parameter.BufferSize = unit.CommBufferSizeGet();
  unit.PortOpenParameter.BufferSize = parameter.BufferSize;
  return unit.ZTCommunicationUNIT::Open(&parameter);
}

Result LinkCheck(MainUnit& unit, LinkCheckReply& reply) {
  LinkCheckFrame frame = LinkCheckFrameMake(unit);
  if (PassesThrough(unit)) frame.SpeedCode = SpeedCodeOf(115200);
  return LinkCheckExchange(unit, frame, {.TimeoutMs = unit.GsmTimeout + LinkCheckTimeoutMs}, reply);
}

Result BaudRateNegotiate(MainUnit& unit, LinkCheckReply& reply) {
  return LineSpeedNegotiate(unit, unit.PortOpenParameter, LinePeer::Controller, LinkCheckEx, reply);
}

Result LineOpenAndIdentify(MainUnit& unit, StationIdentify identify) {
  LinkCheckReply link;
  if (const Result failure = BaudRateNegotiate(unit, link)) {
    unit.ZTCommunicationUNIT::Close();
    return failure;
  }
  return unit.CloseOnFailure(identify(unit, link));
}

// A long time-out may mean a radio modem, over which link checks take as long as requests.
Result MainUnit::GSMTimeoutSet(const OpenParameter* parameter) {
  constexpr uint32_t GsmTimeoutMin = 15'000;
  GsmTimeout = 0;
  if (parameter == nullptr || parameter->TimeOut < GsmTimeoutMin) return Success;
  uint32_t enabled = 0;
  platform::RegistryNumberRead(CurrentVersionKey, "GSMTimeoutV", enabled);
  if (enabled == 1) GsmTimeout = parameter->TimeOut;
  return Success;
}

Result MainUnit::Open(OpenParameter* parameter) {
  IniTimeoutLoad(*this);
  const bool multidrop = IsMultidrop(*parameter);
  if (multidrop && parameter->NetworkNumber == 0) {
    SmallRequestsSettle(*this, false);
    PortOpenParameter = *parameter;
    ProtocolTimeout = parameter->TimeOut;
  } else {
    ZT_TRY(OpenParameterTake(*this, *parameter));
  }
  GSMTimeoutSet(parameter);
  ZT_TRY(BuffersOpen(*this, *parameter));
  if (multidrop) return CloseOnFailure(PortProxy.Open(&PortOpenParameter));
  return LineOpenAndIdentify(*this, ControllerIdentify);
}

}  // namespace ztunit

#include "protocol/compat/links/connect_link.h"

#include "platform/clock.h"
#include "protocol/compat/challenge_answers.h"
#include "protocol/compat/frame_core.h"
#include "protocol/compat/links/relayed_access.h"
#include "protocol/device_codes.h"
#include "protocol/exchange.h"
#include "protocol/line_speed.h"
#include "protocol/models.h"
#include "protocol/open_parameter.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// Two tests of a model code.
struct Series {
  bool (*Accepts)(uint16_t code);
  bool (*Challenges)(uint16_t code);
};
constexpr Series VSeries{model::IsVOrWSeries, model::VSeriesChallenges};
constexpr Series TSeries{model::IsTSeries, model::TSeriesChallenges};

Result ConnectExchange(CompatUnit& unit, uint32_t timeoutMs, LinkCheckReply& reply) {
  return LinkCheckExchange(unit, LinkCheckFrame(unit.OpenParameterCopy.BaudRate),
                           {.TimeoutMs = timeoutMs, .Extended = true}, reply);
}

Result ConnectBaudQuery(CompatUnit& unit, uint32_t timeoutMs, LinkCheckReply& reply) {
  ZT_TRY(LinkCheckExchange(unit, LinkCheckFrame(unit.OpenParameterCopy.BaudRate), {.TimeoutMs = timeoutMs}, reply));
  reply.Speed = reply.SpeedCode();
  return Success;
}

Result ConnectOpenBaudDetect2(CompatUnit& unit, LinkCheckReply& reply) {
  return LineSpeedNegotiate(unit, unit.OpenParameterCopy, LinePeer::Controller, ConnectExchange, reply);
}

Result Prove(CompatUnit& unit, Series series, const LinkCheckReply& link) {
  if (!series.Challenges(link.Status)) return RelayedAccessHandshake(unit, ConnectRequestExchange);
  return link.WantsKeyedAnswer() ? AuthenticationAnswerVnY(unit, link.Status, link.Challenge)
                                 : PeerHandshakeVnY(unit, link.Mode, link.Challenge);
}

Result SeriesOpen(CompatUnit& unit, Series series, OpenParameter& parameter) {
  ZT_TRY(RelayedParameterTake(unit, parameter));
  unit.BaudRate = parameter.BaudRate;
  parameter.BufferSize = unit.CommBufferSizeGet();
  unit.OpenParameterCopy.BufferSize = parameter.BufferSize;
  ZT_TRY(unit.ZTCommunicationUNIT::Open(&unit.OpenParameterCopy));

  LinkCheckReply link;
  if (const Result failure = ConnectOpenBaudDetect2(unit, link)) {
    unit.ZTCommunicationUNIT::Close();
    return failure;
  }
  const RouteScope ownStation(unit, Route::OwnStation());
  return unit.CloseOnFailure(series.Accepts(link.Status) ? Prove(unit, series, link) : UNIT_E_CPU_MISMATCH);
}

// Whether it worked shows in the next try.
void LinkRecover(CompatUnit& unit, Series series) {
  unit.PortProxy.Close();
  LinkCheckReply link;
  if (ConnectOpenBaudDetect2(unit, link) != Success) {
    unit.PortProxy.Open(&unit.OpenParameterCopy);
    return;
  }
  const RecoveryScope recovery(unit);
  Prove(unit, series, link);
}

Result SeriesSendReceive(CompatUnit& unit, Series series, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return unit.SendReceiveOnce(replyOffset, frameLength); };
  const Result result = Resend(unit, frameLength, attempt, [&](Result failure, bool last) {
    if (!LineFaultRetries(unit, failure) && !EndCodeMatch(failure, EndCode::HandshakeRequired)) return false;
    if (!last && failure != UNIT_E_REPLY_SUM) LinkRecover(unit, series);
    unit.PortProxy.RetryCountWrite(0);
    return true;
  });
  return UnlessCancelled(unit, result);
}

Result ConnectDeviceBatchRead(CompatUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
  Request request(unit, command::DeviceBatchRead, &HeaderModule::HeaderSizeGetConnectVn);
  request.Put(first).U16(points);
  ZT_TRY(ConnectRequestExchange(unit, request));
  return request.Reply().CopyTo(data);
}

}  // namespace

Result ConnectOpen(CompatUnit& unit, OpenParameter& parameter) { return SeriesOpen(unit, VSeries, parameter); }
Result ConnectOpen2(CompatUnit& unit, OpenParameter& parameter) { return SeriesOpen(unit, TSeries, parameter); }

Result ConnectOpenBaudDetect(CompatUnit& unit, OpenParameter& parameter) {
  constexpr uint32_t ModuleSettleMs = 1000;
  IniTimeoutLoad(unit);
  ZT_TRY(StationNumberCheck(parameter));
  unit.OpenParameterCopy = parameter;
  unit.ProtocolTimeout = parameter.TimeOut;
  ZT_TRY(ModuleLineOpen(unit, unit.OpenParameterCopy, ConnectBaudQuery));
  platform::Sleep(ModuleSettleMs);
  return Success;
}

Result ConnectSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return SeriesSendReceive(unit, VSeries, replyOffset, frameLength);
}

Result ConnectSendReceive2(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return SeriesSendReceive(unit, TSeries, replyOffset, frameLength);
}

Result ConnectRetry(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(unit, LineExchange(unit, replyOffset, frameLength));
}

Result BaudRateRead(CompatUnit& unit, uint32_t* baudRate, uint32_t* cpuBaudRate) {
  constexpr uint32_t SpeedRegister = 100;  // in hundreds of baud
  ZT_TRY(unit.PortProxy.BaudRateGet(baudRate));
  const RouteScope ownStation(unit, Route::OwnStation());
  uint16_t hundreds = 0;
  const Result result = ConnectDeviceBatchRead(unit, SpecialRegisterAt(SpeedRegister), 1, RecordBytes(hundreds));
  if (!EndCodeGroupMatch(result, EndCodeGroup::Controller)) ZT_TRY(result);
  *cpuBaudRate = hundreds * 100;
  return Completed(unit, Success);
}

}  // namespace ztunit

#include "protocol/compat/links/hmi_link.h"

#include <algorithm>

#include "protocol/compat/links/relayed_frame.h"
#include "protocol/dle.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/line_speed.h"
#include "protocol/model_read.h"
#include "protocol/models.h"

namespace ztunit {
namespace {

Result HmiLinkCheckExchange(CompatUnit& unit, uint32_t timeoutMs, LinkCheckReply& reply) {
  return LinkCheckExchange(unit, LinkCheckFrame(unit.OpenParameterCopy.BaudRate),
                           {.TimeoutMs = timeoutMs, .ReadMax = unit.HmiReceiveSizeMax}, reply);
}

Result HmiBaudChange(CompatUnit& unit, LinkCheckReply& reply) {
  return LineSpeedNegotiate(unit, unit.OpenParameterCopy, LinePeer::HmiDevice, HmiLinkCheckExchange, reply);
}

bool HasNoAddress(uint32_t targetType) {
  return targetType == 105 || targetType == 107 || targetType == 109 || targetType == 4179 || targetType == 4180;
}

// 0 for a device or controller that the module does not know.
uint32_t ConnectionTypeOf(uint16_t modelValue) {
  constexpr uint8_t Types[] = {242, 243, 244, 241, 246, 245, 251, 0, 248, 249, 0, 247, 241, 240, 250, 252};
  return modelValue < sizeof Types ? Types[modelValue] : 0;
}

uint32_t TargetTypeOf(uint16_t code) {
  if (model::IsVSeries(code) || model::IsWSeries(code) || model::IsTSeries(code)) return 240;
  if ((code & 0xE1A0) == 0x0020 || (code & 0xE1C0) == 0x00C0) return 241;
  if ((code & 0xE1B0) == 0x0080 || (code & 0xE190) == 0x0090 || (code & 0xE1A0) == 0x00A0) return 242;
  return 0;
}

Result RelayedExchange(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return unit.ConnectSendReceiveOnce(replyOffset, frameLength);
}

// On a line that the link check has opened.
Result DeviceIdentify(CompatUnit& unit, const LinkCheckReply& link, OpenParameter& parameter) {
  if (link.Status != HmiStatus) return UNIT_E_CPU_MISMATCH;
  HmiModel model;
  ZT_TRY(HmiCpuModelRead(unit, RelayedExchange, model));
  if (ConnectionTypeOf(model.Value) == 0) return UNIT_E_CPU_MISMATCH;
  parameter.ConnectionType = ConnectionTypeOf(model.Value);
  if (TargetTypeOf(model.Code) == 0) return UNIT_E_CPU_MISMATCH;
  parameter.TargetType = TargetTypeOf(model.Code);
  return Success;
}

}  // namespace

uint32_t HmiTimeoutClamp(uint32_t milliseconds) { return std::clamp<uint32_t>(milliseconds, 5'000, 255'000); }

Result HmiOpen(CompatUnit& unit, OpenParameter& parameter) {
  IniTimeoutLoad(unit);
  OpenParameter& copy = unit.OpenParameterCopy;
  copy = parameter;
  copy.TimeOut = HmiTimeoutClamp(copy.TimeOut);
  unit.ProtocolTimeout = copy.TimeOut;
  if (copy.NetworkNumber != 0 && copy.StationNumber == 0) copy.StationNumber = station::Control;
  copy.BufferSize = unit.CommBufferSizeGet();
  if (!HasNoAddress(copy.TargetType)) ZT_TRY(unit.HeaderProxy.IPAddressSet(&copy));
  ZT_TRY(unit.ZTCommunicationUNIT::Open(&copy));

  // A failed link check has closed the PORT module already.
  LinkCheckReply link;
  if (const Result failure = HmiBaudChange(unit, link)) {
    unit.ZTCommunicationUNIT::Close();
    return failure;
  }
  return unit.CloseOnFailure(DeviceIdentify(unit, link, parameter));
}

Result HmiFrameFinish(CompatUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  const OpenParameter route = RoutedCopyKeepingModuleStation(unit.OpenParameterCopy, unit.Target);
  ZT_TRY(HeaderWrite(unit, &HeaderModule::HmiHeaderMake, route, area.FrameDataLength));
  ZT_TRY(RelayedFrameClose(unit, area, frameLength));
  return DleDouble(unit.FrameBuffer, area.End(), frameLength);
}

Result HmiSendReceive(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  const auto attempt = [&] { return unit.SendReceiveOnce(replyOffset, frameLength); };
  const Result result = Resend(unit, frameLength, attempt, [&](Result failure, bool last) {
    if (last || (failure != UNIT_E_LINE_TIMEOUT && failure != UNIT_E_REPLY_SUM)) return false;
    if (failure == UNIT_E_LINE_TIMEOUT) {
      unit.PortProxy.Close();
      LinkCheckReply link;
      if (HmiBaudChange(unit, link) != Success) unit.PortProxy.Open(&unit.OpenParameterCopy);
    }
    unit.PortProxy.RetryCountWrite(0);
    return true;
  });
  return UnlessCancelled(unit, result);
}

Result HmiCpuModelRead(CompatUnit& unit, FrameExchange exchange, HmiModel& model) {
  constexpr size_t CodeAt = 22;
  constexpr size_t ValueAt = 40;
  Request request(unit, command::CpuModelRead, &HeaderModule::HmiHeaderSizeGet);
  request.U8(0).U8(ModelReadFull);
  ZT_TRY(request.Finish([&](const RequestArea& area, uint32_t& size) { return HmiFrameFinish(unit, area, size); }));
  ZT_TRY(exchange(unit, request.ReplyOffset(), request.FrameLength()));
  Reader reply = request.Reply();
  model = {reply.At(CodeAt).U16(), reply.At(ValueAt).U16()};
  return reply.Check();
}

}  // namespace ztunit

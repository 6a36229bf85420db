#include "routes/links/ether_vny.h"

#include "protocol/compat/challenge_answers.h"
#include "protocol/finishing.h"
#include "protocol/models.h"

namespace ztunit {
namespace {

using namespace ethernet;
using ModuleLink = ZTCommunicationUNITEtherVEU1VnToVnY;
using CpuPortLink = ZTCommunicationUNITEtherPlcTnToVnY;
using DirectLink = ZTCommunicationUNITEtherDirectPlcTnToVnY;

Result FrameMake(CompatUnit& unit, Result (HeaderModule::*entry)(const void*) const, uint8_t headerKind,
                 const RequestArea& area, uint32_t& frameLength) {
  const OpenParameter route = RoutedCopyKeepingModuleStation(unit.OpenParameterCopy, unit.Target);
  const EtherHeaderRecordVnY record{unit.EtherSerial, &route, area.FrameDataLength, unit.FrameBuffer.data(),
                                    headerKind};
  ZT_TRY((unit.HeaderProxy.*entry)(&record));
  SerialStamp(unit, area.FrameCommandOffset);
  frameLength = area.End();
  return Success;
}

bool EchoesVnY(const CompatUnit& unit, ByteView frame, uint32_t headOffset, uint32_t replyOffset) {
  const ReplyEcho echo{frame, headOffset, replyOffset};
  return echo.Kind(unit.Pending.RequestCommandEx) && echo.Serial(unit.Pending.FrameSerial);
}

// A relayed reply carries the station's own end codes, any other the VnY controller's.
Result RelayHeadResult(const CompatUnit& unit, uint32_t headOffset) {
  const bool relayed = unit.FrameBuffer[headOffset] == kind::Reply;
  return EndCodeResult(relayed ? ENDCODE_BASE_MAIN : ENDCODE_BASE_COMPAT, KindEndCode(unit, headOffset));
}

Result Reidentify(CompatUnit& unit) {
  const RecoveryScope recovery(unit);
  ModelReply model;
  ZT_TRY(unit.EtherConfirmation(model));
  return AuthenticationAnswerVnY(unit, model.ModelCode, model.Challenge);
}

}  // namespace

// ---- Through an Ethernet module ----

// A wrong station leaves the unit open.
Result ModuleLink::Open(OpenParameter* parameter) {
  OpenParameterCopy = *parameter;
  Result result = ZTCommunicationUNITSerial::Open(parameter);
  if (ConnectsPerExchange()) result = FirstFailure(result, PortProxy.Disconnect());
  return FirstFailure(result, StationNumberCheck(*parameter));
}

Result ModuleLink::Connect() { return ConnectsPerExchange() ? Success : PortProxy.Connect(); }
Result ModuleLink::Disconnect() { return ConnectsPerExchange() ? Success : PortProxy.Disconnect(); }

Result ModuleLink::RemoteReset(const RemoteParameter* parameter) {
  if (OpenParameterCopy.ConnectionType == connection::Stream) return UNIT_E_NOT_SUPPORTED;
  return CompatUnit::RemoteReset(parameter);
}

Result ModuleLink::DataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  ZT_TRY(RawRequestWrite(*this, SeriesCode, EtherSerial, length, data, *replyLength));
  const bool replyDue = *replyLength > 0;
  const uint32_t frameLength = length > 0 ? PrefixSize + length : 0;
  ZT_TRY(AddressedRawExchange(*this, OpenParameterCopy, {frameLength, *replyLength, reply, RawMode::Prefixed}));
  if (replyDue) Status.Progress = 100;
  return Success;
}

Result ModuleLink::FrameFinish(const RequestArea& area, uint32_t& frameLength) {
  Pending.RequestCommandEx = FrameBuffer[area.FrameCommandOffset];
  return FrameMake(*this, &HeaderModule::HeaderMake, 0, area, frameLength);
}

Result ModuleLink::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const PasswordRecovery recovery{{EndCode::RelayPasswordLocked, EndCode::NetworkPasswordLocked}, false, EtherSerial};
  return Exchange(*this, OpenParameterCopy, replyOffset, frameLength, ReplyIsDue(), recovery);
}

Result ModuleLink::ReplyReceive(uint32_t headOffset, uint32_t replyOffset) {
  const auto receive = [&](ByteView& frame) {
    ZT_TRY(FrameReceive(*this, frame));
    return ConnectsPerExchange() && HasFlag(frame, RefusedFlag) ? UNIT_E_REPLY_INVALID : Success;
  };
  return ReplyAwait(*this, receive, [&](ByteView frame) { return EchoesVnY(*this, frame, headOffset, replyOffset); });
}

Result ModuleLink::TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) {
  ZT_TRY(ReplyReceive(replyOffset, replyOffset));
  ZT_TRY(EndCodeResult(ENDCODE_BASE_COMPAT, LoadU16(FrameBuffer, replyOffset + field::CompatEndCode)));
  if (ConnectsPerExchange()) ZT_TRY(Acknowledge(*this, ByteView(FrameBuffer).first(ReplyEnd)));
  ++EtherSerial;
  return Success;
}

// ---- Through a station's own port ----

Result CpuPortLink::OpenAt(ModelTest accepts, OpenParameter& parameter) {
  ZT_TRY(StationNumberCheck(parameter));
  parameter.BufferSize = CommBufferSizeGet();
  OpenParameterCopy = parameter;
  ProtocolTimeout = parameter.TimeOut;
  return OpenAndIdentify(*this, parameter,
                         [&](uint16_t modelCode) { return accepts(modelCode) ? Success : UNIT_E_CPU_MISMATCH; });
}

Result CpuPortLink::Open(OpenParameter* parameter) { return OpenAt(model::IsTSeries, *parameter); }
Result CpuPortLink::EtherPlcOpen2(OpenParameter* parameter) { return OpenAt(model::IsVSeries, *parameter); }

Result CpuPortLink::EtherConfirmation(ModelReply& model) {
  return CpuModelReadEther(*this, OpenParameterCopy, model::TSeriesChallenges, model);
}

Result CpuPortLink::EtherPlcConfirmation2(ModelReply& model) {
  return CpuModelReadEther(*this, OpenParameterCopy, model::VSeriesChallenges, model);
}

Result CpuPortLink::ModuleDataSet(uint16_t modelCode, HmacKey& key) {
  return EtherModuleDataSet(*this, modelCode, key);
}

Result CpuPortLink::ConnectFrameFinish(const RequestArea& area, uint32_t& frameLength) {
  Pending.RequestCommandEx = kind::Request;
  return FrameMake(*this, &HeaderModule::HeaderMakeConnectVn, kind::Request, area, frameLength);
}

Result CpuPortLink::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  const PasswordRecovery recovery{{EndCode::RemotePasswordLocked, EndCode::RemotePasswordLocked}, true, EtherSerial};
  return Exchange(*this, OpenParameterCopy, replyOffset, frameLength, ReplyIsDue(), recovery);
}

Result CpuPortLink::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  Result result = CpuPortLink::SendReceiveOnce(replyOffset, frameLength);
  if (LostStream(OpenParameterCopy, result) || AsksForIdentification(result)) {
    ZT_TRY(Reidentify(*this));
    RequestRenumber(*this, frameLength, EtherSerial);
    ZT_TRY(CancelCheck());
    result = CpuPortLink::SendReceiveOnce(replyOffset, frameLength);
  }
  return FirstFailure(CancelCheck(), result);
}

Result CpuPortLink::TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) {
  uint32_t headOffset = 0;
  ZT_TRY(KindOffsetGet(*this, headOffset));
  ZT_TRY(ReplyReceive(headOffset, replyOffset));
  ZT_TRY(RelayHeadResult(*this, headOffset));
  ++EtherSerial;
  return Success;
}

// ---- Through a directly connected station ----

Result DirectLink::TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) {
  uint32_t headOffset = 0;
  ZT_TRY(KindOffsetGet(*this, headOffset));
  ZT_TRY(ReplyAwait(
      *this, [&](ByteView& frame) { return BroadcastReceive(*this, frame); },
      [&](ByteView frame) {
        return !HasFlag(frame, RefusedFlag) && EchoesVnY(*this, frame, headOffset, replyOffset);
      }));
  return RelayHeadResult(*this, headOffset);
}

Result DirectLink::EtherDirectExchange(const RawExchange& exchange) {
  ZT_TRY(RawExchangeBegin(*this, exchange));
  Connection connection(*this, Channel::Transport);
  ZT_TRY(connection.Open());
  if (exchange.Length > 0) ZT_TRY(TransportDataSend(exchange.Length));
  if (exchange.ReplyLength == 0) return Success;

  ByteView frame;
  ZT_TRY(TransportDataReceive(frame));
  return HasFlag(frame, RefusedFlag) ? UNIT_E_REPLY_INVALID : RawExchangeEnd(*this, connection, frame, exchange);
}

Result DirectLink::EtherDirectConfirmation2(ModelReply& model) {
  ZT_TRY(Direct.Claim());
  return EtherPlcConfirmation2(model);
}

}  // namespace ztunit

#include "routes/links/ether_module.h"

#include "protocol/finishing.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/open.h"

namespace ztunit {

using namespace ethernet;

Result EtherUnit::OpenParameterKeep(OpenParameter& parameter) {
  const std::string_view name = parameter.HostName != nullptr ? parameter.HostName : "";
  if (name.size() >= HostName.size()) return UNIT_E_SIZE;
  HostName[name.copy(HostName.data(), name.size())] = '\0';

  parameter.BufferSize = CommBufferSizeGet();
  PortOpenParameter = parameter;
  PortOpenParameter.HostName = HostName.data();
  ProtocolTimeout = parameter.TimeOut;
  return Success;
}

Result EtherUnit::Open(OpenParameter* parameter) {
  ZT_TRY(StationNumberSettle(*parameter));
  ZT_TRY(OpenParameterKeep(*parameter));
  const Result opened = ZTCommunicationUNITSerial::Open(parameter);
  const Result disconnected = ConnectsPerExchange() ? PortProxy.Disconnect() : Success;
  ZT_TRY(opened);
  ZT_TRY(CloseOnFailure(disconnected));

  constexpr uint32_t SmallReceiveSize = 1024;
  const bool small = TakesSmallRequests(*parameter);
  SmallRequestsSettle(*this, small, small ? std::optional(SmallReceiveSize) : std::nullopt);
  return Success;
}

Result EtherUnit::Connect() { return ConnectsPerExchange() ? Success : PortProxy.Connect(); }
Result EtherUnit::Disconnect() { return ConnectsPerExchange() ? Success : PortProxy.Disconnect(); }

Result EtherUnit::RemoteReset(const RemoteParameter* parameter) {
  return IsStream() ? UNIT_E_NOT_SUPPORTED : Base::RemoteReset(parameter);
}

Result EtherUnit::RemoteSystemReset(const RemoteParameter* parameter) {
  return IsStream() ? UNIT_E_NOT_SUPPORTED : Base::RemoteSystemReset(parameter);
}

Result EtherUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const PasswordRecovery recovery{{EndCode::RelayPasswordLocked, EndCode::NetworkPasswordLocked}, false, EtherSerial2};
  const Result result = Exchange(*this, PortOpenParameter, replyOffset, frameLength, ReplyIsDue(), recovery);
  if (result != Success) return SecurityKeyRecover(*this, result, replyOffset);
  return ReplyIsDue() ? EncryptedResponseCheck(*this) : Success;
}

Result EtherUnit::TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) {
  EchoPositions echo{.Command = replyOffset};
  ZT_TRY(KindOffsetGet(*this, echo.Kind));

  ByteView frame;
  ZT_TRY(ReplyAssemble(*this, frame, [&](ByteView held, int reads) {
    const Verdict verdict = EchoVerdict(*this, held, echo, IsStream());
    // The request's own refusal is never a success; another's ends the wait only from a late read on.
    const bool refused = ConnectsPerExchange() && HasFlag(held, RefusedFlag);
    return refused && (verdict == Verdict::Complete || reads >= FirstReadThatRefuses) ? Verdict::Refused : verdict;
  }));
  if (ConnectsPerExchange()) ZT_TRY(Acknowledge(*this, frame));
  ++EtherSerial2;
  ReplyEnd = IsStream() ? StreamReplySize(frame) : static_cast<uint32_t>(frame.size());
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(*this, echo.Kind));
}

Result EtherUnit::GeneralFrameFinish(const RequestArea& area, uint32_t& frameLength) {
  frameLength = area.End();
  return HeaderMakeCall(area.FrameDataLength, kind::Request);
}

Result EtherUnit::FrameFinishGeneral(uint32_t first, uint32_t second, const RequestArea& area, uint32_t& frameLength) {
  ZT_TRY(HeaderMakeGeneralCall(first, second, area.FrameDataLength, kind::Request));
  return EtherFrameClose(*this, area, frameLength);
}

Result EtherUnit::GeneralReplyCheck(int32_t length, const void* /*data*/, int32_t& replyLength, void* /*reply*/) {
  return EtherDataSendReceive(FramedExchange(length, replyLength));
}

Result EtherUnit::EtherDataSendReceive(const RawExchange& exchange) {
  return AddressedRawExchange(*this, PortOpenParameter, exchange);
}

Result EtherUnit::DataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  ZT_TRY(RawRequestWrite(*this, SeriesCode2, EtherSerial2, length, data, *replyLength));
  return EtherDataSendReceive({PrefixSize + length, *replyLength, reply, RawMode::Prefixed});
}

// The T-series routes' own raw exchange, with its echo check, is not used for this.
Result EtherUnit::SpecialUnitDataExchange(int32_t length, const void* /*data*/, int32_t& replyLength, void* /*reply*/) {
  ZT_TRY(EtherUnit::EtherDataSendReceive(FramedExchange(length, replyLength)));
  return RawResponseCheck();
}

}  // namespace ztunit

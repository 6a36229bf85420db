#include "routes/links/vf.h"

#include "protocol/compat/identification.h"
#include "protocol/exchange.h"
#include "protocol/families/cpu_type_check.h"
#include "protocol/finishing.h"
#include "protocol/line_speed.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/handshake.h"
#include "protocol/main/link/open.h"

namespace ztunit {
namespace {

using ModelTest = bool (*)(uint16_t modelCode);

Result ReplyCheck(MainUnit& unit) {
  return unit.ReplyEnd != 0 && unit.AccessFooter.ApFooterFlags != 0 ? APFooterCheck(unit) : Success;
}

Result OpenFinish(MainUnit& unit, Result opened) {
  ZT_TRY(opened);
  return unit.CloseOnFailure(OpenVF(unit));
}

Result Identify(MainUnit& unit, const LinkCheckReply& link, ModelTest challenges) {
  const RouteScope ownStation(unit, Route::OwnStation());
  const AccessFooterPause pause(unit, link.Status);
  return challenges(link.Status) ? ChallengeAnswer(unit, link) : AccessHandshake(unit);
}

bool VStationIsAccepted(uint32_t targetType, uint16_t code) {
  const bool vSeries = (code & 0xE1C0) == 0x0040 || (code & 0xE000) == 0x2000;
  switch (targetType) {
    case 19:
    case 28:
      return vSeries;
    case 40:
      return model::IsVF(code);
    case PassThroughTarget:
      return !model::IsUnrelayable(code);
    default:
      return vSeries || model::IsVF(code);
  }
}

Result VStationIdentify(MainUnit& unit, const LinkCheckReply& link) {
  if (!VStationIsAccepted(unit.PortOpenParameter.TargetType, link.Status)) return UNIT_E_CPU_MISMATCH;
  return Identify(unit, link, model::VSeriesChallenges);
}

Result TStationIdentify(MainUnit& unit, const LinkCheckReply& link) {
  if (!model::IsTSeries(link.Status)) ZT_TRY(OpenCpuTypeCheckVF(unit, link.Status));
  return Identify(unit, link, model::TSeriesChallenges);
}

Result SerialOpen(MainUnit& unit, OpenParameter& parameter, StationIdentify identify) {
  IniTimeoutLoad(unit);
  ZT_TRY(OpenParameterTake(unit, parameter));
  unit.GSMTimeoutSet(&parameter);
  ZT_TRY(BuffersOpen(unit, parameter));
  return OpenFinish(unit, LineOpenAndIdentify(unit, identify));
}

template <ModelTest Challenges>
void LinkRecover(MainUnit& unit) {
  unit.PortProxy.Close();
  LinkCheckReply link;
  if (LineReopen(unit, link) != Success) return;
  const RecoveryScope recovery(unit);
  const AccessFooterPause pause(unit, link.Status);
  Challenges(link.Status) ? ChallengeAnswer(unit, link) : AccessHandshakeRepeat(unit);
}

}  // namespace

Result FrameFinishVF(MainUnit& unit, const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(FrameEncloseVF(unit, grown));
  ZT_TRY(FooterAppend(unit, grown, frameLength));
  return unit.FrameDouble(grown, frameLength);
}

// ---- Serial lines ----

Result ZTCommunicationUNITSerialPlcVF::Open(OpenParameter* parameter) {
  return SerialOpen(*this, *parameter, VStationIdentify);
}

Result ZTCommunicationUNITSerialPlcVF::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  ZT_TRY(DleFrameExchange(*this, replyOffset, frameLength));
  return ReplyCheck(*this);
}

Result ZTCommunicationUNITSerialPlcVF::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(*this, DleFrameTries(*this, LinkRecover<model::VSeriesChallenges>, replyOffset, frameLength));
}

Result ZTCommunicationUNITSerialPlcTnToVF::Open(OpenParameter* parameter) {
  return SerialOpen(*this, *parameter, TStationIdentify);
}

Result SendReceiveTnToVF(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(unit, DleFrameTries(unit, LinkRecover<model::TSeriesChallenges>, replyOffset, frameLength));
}

Result ZTCommunicationUNITSerialVSU1VnToVF::Open(OpenParameter* parameter) {
  return OpenFinish(*this, Base::Open(parameter));
}

Result ZTCommunicationUNITSerialVSU1VnToVF::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(*this, SerialModuleTries(*this, replyOffset, frameLength));
}

// The relay's link opened the line with its own record. A renewal of the line opens it with the host's, which must
// then ask for the same buffer, or the line receives nothing.
Result ZTCommunicationUNITSerialYHmiVF::Open(OpenParameter* parameter) {
  const Result opened = Base::Open(parameter);
  if (opened == Success) PortOpenParameter.BufferSize = OpenParameterCopy.BufferSize;
  return OpenFinish(*this, opened);
}

// ---- USB ----

Result ZTCommunicationUNITUsbPlcTnToVF::Open(OpenParameter* parameter) {
  return OpenFinish(*this, Base::Open(parameter));
}

Result ZTCommunicationUNITUsbPlcTnToVF::Identify(const LinkCheckReply& link) {
  const AccessFooterPause pause(*this, link.Status);
  return IdentifyBy(link, model::TSeriesChallenges(link.Status));
}

Result ZTCommunicationUNITUsbPlcTnToVF::Reidentify(const LinkCheckReply& link) {
  const AccessFooterPause pause(*this, link.Status);
  return ReidentifyBy(link, model::TSeriesChallenges(link.Status));
}

Result ZTCommunicationUNITUsbPlcTnToVF::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  ZT_TRY(MessageExchange(replyOffset, frameLength));
  return ReplyCheck(*this);
}

Result ZTCommunicationUNITUsbPlcTnToVF::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return UnlessCancelled(*this, Tries(replyOffset, frameLength));
}

}  // namespace ztunit

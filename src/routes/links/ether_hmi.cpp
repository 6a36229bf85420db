#include "routes/links/ether_hmi.h"

#include "protocol/compat/links/hmi_link.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/open.h"
#include "protocol/main/session/encryption.h"
#include "protocol/models.h"
#include "routes/links/ethernet/transport.h"

namespace ztunit {
namespace {

using namespace ethernet;

// The target types that name the series of the station behind the device.
constexpr uint32_t TSeriesTarget = 87;
constexpr uint32_t WSeriesTarget = 4193;

bool TargetTakesSmallRequests(uint32_t type) { return IsOneOf(type, {111, 112, 4196}); }

Result ModelCheck(uint32_t targetType, uint16_t code) {
  bool fits = true;
  if (IsOneOf(targetType, {86, 88})) fits = model::IsVSeries(code) || model::IsVOrTSerialModule(code);
  if (targetType == TSeriesTarget) fits = model::IsTSeries(code) || model::IsVOrTSerialModule(code);
  if (targetType == WSeriesTarget) {
    fits = model::IsWSeries(code) || model::IsWSerialModule(code) || (code & 0xE1F0) == 0x0160;
  }
  return fits ? Success : UNIT_E_CPU_MISMATCH;
}

// Opens the PORT module and `stream`, or leaves both closed. The device must take the speed that the line has.
Result HmiBaudChange(MainUnit& unit, Connection& stream, LinkCheckReply& link) {
  ZT_TRY(unit.PortProxy.Open(&unit.PortOpenParameter));
  if (const Result failure = stream.Open()) {
    unit.PortProxy.Close();
    return failure;
  }
  unit.PortProxy.BaudRateGet(&unit.BaudRate);
  unit.PortOpenParameter.BaudRate = unit.BaudRate;
  const Result asked = HmiSendReceiveOnce(unit, link);
  if (asked == Success && link.TakesWantedSpeed()) return Success;
  stream.Close();
  unit.PortProxy.Close();
  return FirstFailure(asked, UNIT_E_LINE_BAUD);
}

Result ProbeExchange(CompatUnit& unit, uint32_t replyOffset, uint32_t frameLength) {
  unit.Pending.RequestCode = unit.Pending.RequestCommandEx;
  return unit.SendReceive(replyOffset, frameLength);
}

Result ModelRead(MainUnit& unit, const LinkCheckReply& link, HmiModel& model) {
  if (link.Status != HmiStatus) return UNIT_E_CPU_MISMATCH;
  unit.OpenParameterCopy = unit.PortOpenParameter;
  return HmiCpuModelRead(unit, ProbeExchange, model);
}

// A stream is connected for these two exchanges only; the host connects it again. A failure closes the unit.
Result DeviceIdentify(MainUnit& unit, HmiModel& model) {
  const bool isStream = unit.PortOpenParameter.ConnectionType == connection::Stream;
  Connection stream(unit, isStream ? Channel::Port : Channel::Held);
  LinkCheckReply link;
  if (const Result failure = HmiBaudChange(unit, stream, link)) {
    unit.ZTCommunicationUNIT::Close();
    return failure;
  }
  const Result result = ModelRead(unit, link, model);
  stream.Close();
  return unit.CloseOnFailure(result);
}

// Writes nothing into the host's record. A refused model leaves the unit open, for the host to close.
Result EtherHmiOpen(MainUnit& unit, const OpenParameter& parameter, HmiModel& model) {
  constexpr uint32_t SmallReceiveSize = 1500;
  const bool small = TakesSmallRequests(parameter) || TargetTakesSmallRequests(parameter.TargetType);
  const bool perExchange = parameter.ConnectionType == connection::PerExchange;
  SmallRequestsSettle(unit, small, perExchange ? std::optional(SmallReceiveSize) : std::nullopt);

  IniTimeoutLoad(unit);
  OpenParameter& copy = unit.PortOpenParameter;
  copy = parameter;
  if (copy.ConnectionType == connection::Stream) copy.TimeOut = HmiTimeoutClamp(copy.TimeOut);
  if (copy.NetworkNumber != 0 && copy.StationNumber == 0) copy.StationNumber = station::Control;
  unit.ProtocolTimeout = copy.TimeOut;
  copy.BufferSize = unit.CommBufferSizeGet();
  ZT_TRY(unit.HeaderProxy.IPAddressSet(&copy));
  ZT_TRY(unit.ZTCommunicationUNIT::Open(&copy));
  ZT_TRY(DeviceIdentify(unit, model));
  return ModelCheck(parameter.TargetType, model.Code);
}

}  // namespace

Result ZTCommunicationUNITEtherHmiVn::Open(OpenParameter* parameter) {
  HmiModel model;
  return EtherHmiOpen(*this, *parameter, model);
}

Result ZTCommunicationUNITEtherHmiVn::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  const Result result = Base::SendReceive(replyOffset, frameLength);
  if (result != Success) return SecurityKeyRecover(*this, result, replyOffset);
  return EncryptedResponseCheck(*this);
}

Result ZTCommunicationUNITEtherHmiVn::RawLengthCheck(int32_t length) const {
  const bool tooLong = length > HmiRawLengthMax && TargetTakesSmallRequests(PortOpenParameter.TargetType);
  return tooLong ? UNIT_E_NOT_SUPPORTED : Success;
}

Result ZTCommunicationUNITEtherHmiVn::DataSendReceive(int32_t length, const void* data, int32_t* replyLength,
                                                      void* reply) {
  if (length < 0 || *replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(RawLengthCheck(length));
  return HmiDataSendReceive(*this, length, data, *replyLength, reply, HmiRawMode::Plain, HmiFit::WholeFrame);
}

Result ZTCommunicationUNITEtherHmiVn::GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength,
                                                        void* reply) {
  ZT_TRY(RawLengthCheck(length));
  return HmiDataSendReceive(*this, length, data, replyLength, reply, HmiRawMode::Framed, HmiFit::WholeFrame);
}

Result ZTCommunicationUNITEtherHmiVn::SpecialUnitDataExchange(int32_t length, const void* /*data*/,
                                                              int32_t& replyLength, void* /*reply*/) {
  ZT_TRY(ZTCommunicationUNITEtherHmiVn::GeneralReplyCheck(length, FrameBuffer.data(), replyLength, FrameBuffer.data()));
  return EncryptedResponseCheck(*this);
}

Result ZTCommunicationUNITEtherHmiVRU1::Open(OpenParameter* parameter) {
  HmiModel model;
  ZT_TRY(EtherHmiOpen(*this, *parameter, model));
  return parameter->TargetType == TSeriesTarget ? ModelCheck(WSeriesTarget, model.Code) : Success;
}

Result ZTCommunicationUNITEtherHmiVRU1::DataSendReceive(int32_t length, const void* data, int32_t* replyLength,
                                                        void* reply) {
  if (length < 0 || *replyLength < 0) return UNIT_E_SIZE;
  return HmiDataSendReceive(*this, length, data, *replyLength, reply, HmiRawMode::Plain, HmiFit::Anything);
}

Result ZTCommunicationUNITEtherHmiVRU1::SpecialUnitDataExchange(int32_t length, const void* /*data*/,
                                                                int32_t& replyLength, void* /*reply*/) {
  uint8_t* const frame = FrameBuffer.data();
  return HmiDataSendReceive(*this, length, frame, replyLength, frame, HmiRawMode::Framed, HmiFit::Anything);
}

}  // namespace ztunit

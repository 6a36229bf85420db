#include "routes/links/ether_cpu_port.h"

#include <optional>

#include "platform/clock.h"
#include "protocol/compat/challenge_answers.h"
#include "protocol/families/cpu_type_check.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/open.h"
#include "protocol/main/session/answer.h"
#include "protocol/models.h"

namespace ztunit {
namespace {

using namespace ethernet;

// The port is deaf while the controller restarts.
Result RestartAwait(Result reset) {
  constexpr uint32_t RestartMs = 4000;
  if (reset == Success) platform::Sleep(RestartMs);
  return reset;
}

// `timeLeft` bounds the model read.
Result Reidentify(MainUnit& unit, ModelTest challenges, std::optional<uint32_t> timeLeft) {
  constexpr uint8_t KeyedAnswerWanted = 0x02;
  const RecoveryScope recovery(unit);
  ModelReply model;
  {
    std::optional<TimeoutScope> hurried;
    if (timeLeft) hurried.emplace(unit, *timeLeft);
    ZT_TRY(unit.EtherConfirmation(model));
  }
  if (!challenges(model.ModelCode) || (model.Mode & KeyedAnswerWanted) == 0) return Success;
  return AuthenticationAnswer(unit, model.ModelCode, model.Challenge);
}

}  // namespace

Result EtherPlcUnit::Open(OpenParameter* parameter) {
  SmallRequestsSettle(*this, TakesSmallRequests(*parameter));
  ZT_TRY(StationNumberSettle(*parameter));
  ZT_TRY(OpenParameterKeep(*parameter));
  return OpenAndIdentify(*this, *parameter, [this](uint16_t modelCode) {
    if (!ModelIsAccepted(modelCode)) return UNIT_E_CPU_MISMATCH;
    if (model::IsWSeries(modelCode)) ZT_TRY(OpenCpuTypeCheckVF(*this, modelCode));
    return OpenStepHook();
  });
}

Result EtherPlcUnit::RemoteReset(const RemoteParameter* parameter) {
  return RestartAwait(MainUnit::RemoteReset(parameter));
}

Result EtherPlcUnit::RemoteSystemReset(const RemoteParameter* parameter) {
  return RestartAwait(MainUnit::RemoteSystemReset(parameter));
}

Result EtherPlcUnit::AuthenticationKeyGet(uint16_t modelCode, HmacKey& key) {
  return EtherModuleDataSet(*this, modelCode, key);
}

Result EtherPlcUnit::SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) {
  const PasswordRecovery recovery{{EndCode::RemotePasswordLocked, EndCode::RelayPasswordLocked}, true, EtherSerial2};
  ZT_TRY(Exchange(*this, PortOpenParameter, replyOffset, frameLength, ReplyIsDue(), recovery));
  if (!ReplyIsDue()) return Success;
  ZT_TRY(ResponseCheckHook());
  return EncryptedResponseCheck(*this);
}

Result EtherPlcUnit::IdentifyingExchange(ModelTest challenges, uint32_t replyOffset, uint32_t frameLength) {
  const uint32_t start = IsStream() ? platform::TickCount() : 0;
  Result result = SendReceiveOnce(replyOffset, frameLength);

  const bool lostStream = LostStream(PortOpenParameter, result);
  if (lostStream || AsksForIdentification(result)) {
    std::optional<uint32_t> timeLeft;
    if (lostStream) {
      const uint32_t spent = platform::TickCount() - start;
      if (spent >= ProtocolTimeout) return UNIT_E_LINE_TIMEOUT;
      timeLeft = ProtocolTimeout - spent;
    }
    ZT_TRY(Reidentify(*this, challenges, timeLeft));
    RequestRenumber(*this, frameLength, EtherSerial2);
    ZT_TRY(CancelCheck());
    result = SendReceiveOnce(replyOffset, frameLength);
  }
  ZT_TRY(CancelCheck());
  return result == Success ? Success : SecurityKeyRecover(*this, result, replyOffset);
}

// ---- At a V-series station ----

bool EtherPlcUnit::ModelIsAccepted(uint16_t modelCode) const {
  const bool relayed = PortOpenParameter.TargetType == 101 || PortOpenParameter.TargetType == 117;
  if (relayed && model::IsUnrelayable(modelCode)) return false;
  return model::IsVSeries(modelCode) || model::IsWSeries(modelCode) || model::IsHmiDevice(modelCode);
}

Result EtherPlcUnit::EtherConfirmation(ModelReply& model) {
  return CpuModelReadEther(*this, PortOpenParameter, model::VSeriesChallenges, model);
}

Result EtherPlcUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return IdentifyingExchange(model::VSeriesChallenges, replyOffset, frameLength);
}

// ---- At a T-series station ----

bool ZTCommunicationUNITEtherPlcTnToVn::ModelIsAccepted(uint16_t modelCode) const {
  return model::IsTSeries(modelCode) || model::IsWSeries(modelCode);
}

Result ZTCommunicationUNITEtherPlcTnToVn::EtherConfirmation(ModelReply& model) {
  return CpuModelReadEther(*this, PortOpenParameter, model::TSeriesChallenges, model);
}

Result ZTCommunicationUNITEtherPlcTnToVn::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  return IdentifyingExchange(model::TSeriesChallenges, replyOffset, frameLength);
}

}  // namespace ztunit

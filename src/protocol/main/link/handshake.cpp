#include "protocol/main/link/handshake.h"

#include "protocol/main/session/answer.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The controller answers only the first step with a block of its own.
Result HandshakeCommand(MainUnit& unit, uint8_t step, const HandshakeAnswers::Block& answer,
                        HandshakeAnswers::Block* reply) {
  Request request(unit, command::Handshake);
  request.U16(step).Put(answer);
  ZT_TRY(request.ExchangeOnce());
  return reply != nullptr ? request.Reply().Skip(2).Read(*reply) : Success;
}

void AccessInputsKeep(MainUnit& unit, const ModelReport& report) {
  unit.Model.HandshakeValue = report.HandshakeValue;
  unit.Model.CpuModelCode = report.ModelCode;
  unit.Model.CpuModelFlag = report.Flags;
}

Result ModelConfirm(MainUnit& unit, uint32_t option, uint32_t& cpuType, char* modelName, ModelReport& report) {
  cpuType = 0;
  ZT_TRY(CpuModelReadEx(unit, option, report));
  cpuType = report.CpuType;
  unit.Model.ParameterAreaBase = report.ParameterAreaBase;
  if (unit.Target.IsOwnStation()) AccessInputsKeep(unit, report);
  ModelNameDeliver(report, modelName);
  return Completed(unit, Success);
}

}  // namespace

Result CpuModelReadEx(MainUnit& unit, uint32_t option, ModelReport& report) {
  Request request(unit, command::CpuModelRead);
  request.U8(0).U8(option);
  ZT_TRY(request.Exchange());
  return ExtendedModelReportRead(request.Reply(), report);
}

Result CpuModelReadExOnce(MainUnit& unit, uint32_t option, ModelReport& report) {
  Request request(unit, command::CpuModelRead);
  request.U8(0).U8(option);
  ZT_TRY(request.ExchangeOnce());
  return ExtendedModelReportRead(request.Reply(), report);
}

Result MainUnit::Confirmation(uint32_t option, uint32_t* cpuType, char* modelName) {
  ModelReport report;
  return ModelConfirm(*this, option, *cpuType, modelName, report);
}

Result MainUnit::Confirmation2(uint32_t option, uint32_t* cpuType, uint8_t* wordCount, uint16_t* words,
                               char* modelName) {
  ModelReport report;
  ZT_TRY(ModelConfirm(*this, option, *cpuType, modelName, report));
  *wordCount = static_cast<uint8_t>(report.Words.size() / 2);
  return words != nullptr ? Reader(report.Words).CopyTo(BytesAt(words, report.Words.size())) : Success;
}

Result MainUnit::AccessCodeSend() {
  Request request(*this, command::AccessCode);
  AccessCodeWrite(*this, request, Model.CpuModelCode);
  return request.ExchangeOnce();
}

Result AccessHandshakeRepeat(MainUnit& unit) {
  ModelReport report;
  ZT_TRY(CpuModelReadExOnce(unit, ModelReadFull, report));
  unit.Model.CpuType = report.CpuType;
  AccessInputsKeep(unit, report);
  return unit.AccessCodeSend();
}

Result PeerHandshake(MainUnit& unit, uint8_t mode, ChallengeView challenge) {
  return MutualHandshake(unit, mode, challenge, HandshakeCommand);
}

Result ChallengeAnswer(MainUnit& unit, const LinkCheckReply& link) {
  return link.WantsKeyedAnswer() ? AuthenticationAnswer(unit, link.Status, link.Challenge)
                                 : PeerHandshake(unit, link.Mode, link.Challenge);
}

}  // namespace ztunit

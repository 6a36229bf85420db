#include "protocol/compat/identification.h"

#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result ModelReadExchange(Request& request, uint32_t option) {
  ZT_TRY(ModelReadOptionCheck(option));
  request.U8(0xFF).U8(option);
  return request.Exchange();
}

}  // namespace

Result CpuModelRead(CompatUnit& unit, uint32_t option, ModelReport& report) {
  constexpr size_t ReplySize = 38;
  Request request(unit, command::CpuModelRead);
  ZT_TRY(ModelReadExchange(request, option));
  if (request.CompatReply().Size() != ReplySize) return UNIT_E_REPLY_INVALID;
  return ModelReportRead(request.CompatReply(), report);
}

Result CpuModelRead2(CompatUnit& unit, uint32_t option, ModelReport& report) {
  Request request(unit, command::CpuModelRead);
  ZT_TRY(ModelReadExchange(request, option));
  return ModelReportRead(request.CompatReply(), report);
}

Result CompatUnit::AccessCodeSend() {
  Request request(*this, command::AccessCode);
  AccessCodeWrite(*this, request, 0);
  return request.Exchange();
}

Result AccessHandshake(CompatUnit& unit) {
  char name[ZtModelNameSize];
  ZT_TRY(unit.Confirmation(ModelReadFull, &unit.Model.CpuType, name));
  return unit.AccessCodeSend();
}

Result CompatUnit::Confirmation(uint32_t option, uint32_t* cpuType, char* modelName) {
  *cpuType = 0;
  ModelReport report;
  ZT_TRY(CpuModelRead(*this, option, report));
  *cpuType = report.CpuType;
  Model.ParameterAreaBase = report.ParameterAreaBase;
  if (Target.IsOwnStation()) Model.HandshakeValue = report.HandshakeValue;
  ModelNameDeliver(report, modelName);
  return Completed(*this, Success);
}

}  // namespace ztunit

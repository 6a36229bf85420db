#include "protocol/compat/links/relayed_access.h"

#include "protocol/open_parameter.h"

namespace ztunit {
namespace {

Result RelayedCpuModelRead(CompatUnit& unit, RequestExchange exchange, uint32_t option, ModelReport& report) {
  ZT_TRY(ModelReadOptionCheck(option));
  Request request(unit, command::CpuModelRead, &HeaderModule::HeaderSizeGetConnectVn);
  request.U8(0).U8(option);
  ZT_TRY(exchange(unit, request));
  return ExtendedModelReportRead(request.Reply(), report);
}

}  // namespace

Result RelayedAccessHandshake(CompatUnit& unit, RequestExchange exchange) {
  ModelReport report;
  ZT_TRY(RelayedCpuModelRead(unit, exchange, ModelReadFull, report));
  unit.Model.CpuType = report.CpuType;
  unit.Model.ParameterAreaBase = report.ParameterAreaBase;
  unit.Model.HandshakeValue = report.HandshakeValue;
  unit.Model.AccessCodeFlag = report.ModelCode;
  unit.Model.ModelFlag = report.Flags;

  Request request(unit, command::AccessCode, &HeaderModule::HeaderSizeGetConnectVn);
  AccessCodeWrite(unit, request, unit.Model.AccessCodeFlag);
  return exchange(unit, request);
}

Result RelayedParameterTake(CompatUnit& unit, const OpenParameter& parameter) {
  ZT_TRY(StationNumberCheck(parameter));
  unit.OpenParameterCopy = parameter;
  unit.OpenParameterCopy.EtherStationNumber = 0;
  unit.OpenParameterCopy.CpuIoNumber = 0;
  unit.ProtocolTimeout = parameter.TimeOut;
  return Success;
}

}  // namespace ztunit

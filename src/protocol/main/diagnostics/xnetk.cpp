// Diagnostics of an XnetK controller network.
#include "protocol/main/diagnostics/xnetk.h"

#include <algorithm>

#include "protocol/compat/network_tests.h"
#include "protocol/end_codes.h"
#include "protocol/main/diagnostics/module_request.h"
#include "protocol/main/diagnostics/station_tests.h"
#include "protocol/main/network_modules.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// Each of the three answers about the connections begins with the same two bytes, which the host gets once.
constexpr size_t SharedHeadSize = 2;
constexpr size_t SummarySize = 750;
constexpr size_t OrderSize = SharedHeadSize + 512;

// Runs a step with the route at the channel's module.
template <class Step>
Result AtChannel(MainUnit& unit, uint32_t channel, Step step) {
  ZT_TRY(ChannelCheck(channel));
  const RouteScope route(unit);
  ZT_TRY(XnetKEnableCheck(unit, channel, unit.Target.NetworkNumber, unit.Target.StationNumber));
  return Completed(unit, step());
}

Result SummaryRead(MainUnit& unit, ByteVector& summary) {
  summary.resize(SummarySize);
  ModuleRequest request(unit, command::XnetKConnectionSummary);
  ZT_TRY(request.Exchange());
  return request.Reply().CopyTo(summary);
}

// These answers are longer than the Ethernet links to another station otherwise receive.
Result LongFetch(MainUnit& unit, Command command, ByteView& answer) {
  const Restore receiveSize(unit.ReceiveSizeMax, 1996);
  return ModuleRequest(unit, command).Fetch(answer);
}

Result ConnectionsAppend(MainUnit& unit, ByteVector& information) {
  ByteView answer;
  ZT_TRY(LongFetch(unit, command::XnetKConnectionInformation, answer));
  if (answer.size() < SharedHeadSize) return UNIT_E_REPLY_INVALID;
  information.insert(information.end(), answer.begin() + SharedHeadSize, answer.end());
  // The host has room for one frame, which the answers together may exceed.
  return information.size() <= MainUnit::FrameBufferSize ? Success : UNIT_E_REPLY_INVALID;
}

Result OrderAppend(MainUnit& unit, ByteVector& information, uint32_t* hasOrder) {
  ByteView answer;
  const Result result = LongFetch(unit, command::XnetKConnectionOrder, answer);
  if (EndCodeMatch(result, EndCode::StationOrderUnknown)) {
    *hasOrder = 0;
  } else {
    ZT_TRY(result);
  }
  if (answer.size() > OrderSize) return UNIT_E_REPLY_INVALID;

  std::array<uint8_t, OrderSize> order{};
  std::copy(answer.begin(), answer.end(), order.begin());
  information[1] = order[1];
  information.insert(information.end(), order.begin() + SharedHeadSize, order.end());
  return Success;
}

}  // namespace

Result MainUnit::NetworkMonitorXnetK(uint32_t channel, uint32_t* length, void* data) {
  ZT_TRY(ConnectedCpuCheck(*this));
  return AtChannel(*this, channel,
                   [&] { return ModuleRequest(*this, command::XnetKNetworkMonitor).Fetch(length, data); });
}

Result StationMonitorXnetKBody(MainUnit& unit, uint32_t channel, uint32_t station, uint32_t* length, void* data) {
  return AtChannel(unit, channel, [&] {
    unit.Target.StationNumber = static_cast<uint8_t>(station);
    return ModuleRequest(unit, command::XnetKStationMonitor).Fetch(length, data);
  });
}

Result MainUnit::StationMonitorXnetK(uint32_t channel, uint32_t station, uint32_t* length, void* data) {
  ZT_TRY(ConnectedCpuCheck(*this));
  return StationMonitorXnetKBody(*this, channel, station, length, data);
}

Result MainUnit::ConnectionInformationGetXnetK(uint32_t channel, uint32_t* length, void* data) {
  ZT_TRY(ConnectedCpuCheck(*this));
  return AtChannel(*this, channel, [&] {
    ByteVector information;
    ZT_TRY(SummaryRead(*this, information));
    Status.Report(50, 100);
    ZT_TRY(ConnectionsAppend(*this, information));
    AnswerDeliver(information, length, data);
    return Success;
  });
}

Result ConnectionOrderInformationGetXnetKBody(MainUnit& unit, uint32_t channel, uint32_t* length, void* data,
                                              uint32_t* hasOrder) {
  return AtChannel(unit, channel, [&] {
    *hasOrder = 1;
    ByteVector information;
    ZT_TRY(SummaryRead(unit, information));
    unit.Status.Report(30, 100);
    ZT_TRY(OrderAppend(unit, information, hasOrder));
    unit.Status.Report(50, 100);
    ZT_TRY(ConnectionsAppend(unit, information));
    AnswerDeliver(information, length, data);
    return Success;
  });
}

Result MainUnit::ConnectionOrderInformationGetXnetK(uint32_t channel, uint32_t* length, void* data,
                                                    uint32_t* hasOrder) {
  ZT_TRY(ConnectedCpuCheck(*this));
  return ConnectionOrderInformationGetXnetKBody(*this, channel, length, data, hasOrder);
}

Result MainUnit::ClearErrorCountXnetK(uint32_t channel, uint32_t selection) {
  return AtChannel(*this, channel, [&] {
    ModuleRequest request(*this, command::XnetKErrorCountClear);
    request.U16(selection);
    return request.Exchange();
  });
}

Result MainUnit::NetworkTestXnetK(uint32_t channel, uint32_t mode, const uint32_t* stations, int32_t count,
                                  uint32_t subMode) {
  ZT_TRY(ChannelCheck(channel));
  StationTest test;
  ZT_TRY(test.Make(mode, stations, count, subMode, 1));
  const uint8_t hostStation = Target.StationNumber;
  return AtChannel(*this, channel, [&] { return test.Send(*this, hostStation); });
}

}  // namespace ztunit

#include "routes/links/ethernet/module_services.h"

#include "protocol/families/slmp.h"
#include "protocol/finishing.h"
#include "protocol/main/diagnostics/ether_tests.h"
#include "routes/links/ether_module.h"

namespace ztunit {
namespace {

using namespace ethernet;

// Network 0 stands for the module itself.
bool LeavesNetwork(const MainUnit& unit, uint32_t network) {
  return network != 0 && network != unit.PortOpenParameter.EtherNetworkNumber;
}

// Leads the route to a test's station. A request for another network is handed to the station that the host addressed.
class TestRouteScope {
 public:
  TestRouteScope(MainUnit& unit, int32_t moduleIo, int32_t network, int32_t station)
      : record_(unit.PortOpenParameter), route_(unit, EtherTestRoute(unit, moduleIo, network, station)) {
    if (LeavesNetwork(unit, network)) unit.PortOpenParameter.EtherStationNumber = route_.Saved().StationNumber;
  }

 private:
  const Restore<OpenParameter> record_;
  const RouteScope route_;
};

bool IsOwnRequest(const EtherUnit& unit, ByteView frame, uint32_t kindOffset, uint32_t commandOffset) {
  return frame.size() > std::max({SequenceAt, kindOffset, commandOffset}) && frame[SequenceAt] == unit.EtherSerial2 &&
         frame[kindOffset] == unit.Pending.RequestCode && frame[commandOffset] == unit.Pending.RequestCommand;
}

Result BroadCastSendReceive(EtherUnit& unit, const Request& request) {
  EchoPositions echo{.Command = request.ReplyOffset()};
  ZT_TRY(KindOffsetGet(unit, echo.Kind));
  Connection connection(unit, Channel::Broadcast);
  ZT_TRY(connection.Open());
  ZT_TRY(unit.PortProxy.BroadCastDataSend(unit.FrameBuffer.data(), request.FrameLength()));

  Result received = Success;
  bool heardOthers = false;
  for (uint32_t reads = 0; reads < ForeignRepliesMax && received != UNIT_E_LINE_TIMEOUT; ++reads) {
    ByteView frame;
    received = BroadcastReceive(unit, frame);
    if (received != Success) continue;
    if (IsBroadcastReply(frame, echo, unit.Pending)) {
      unit.ReplyEnd = static_cast<uint32_t>(frame.size());
      return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, echo.Kind));
    }
    heardOthers |= !IsOwnRequest(unit, frame, echo.Kind, request.Area().FrameCommandOffset);
  }
  return heardOthers ? UNIT_E_REPLY_INVALID : FirstFailure(received, UNIT_E_LINE_TIMEOUT);
}

Result EtherTestSendReceive(EtherUnit& unit, int32_t length, void* data, int32_t* replyLength, char* address) {
  Request request(unit, command::EtherTurnTest);
  EtherTurnTestWrite(request, BytesAt(data, length));
  ZT_TRY(EtherTestFinish(unit, request));
  ZT_TRY(BroadCastSendReceive(unit, request));
  return EtherTurnTestDeliver(request, data, replyLength, address);
}

template <class Step>
Result AtChannelThroughModule(MainUnit& unit, int32_t channel, Step command) {
  return AtSLMPChannel(unit, channel, [&](SlmpPath path) {
    OpenParameter& record = unit.PortOpenParameter;
    const Restore opened(record);
    if (unit.Target.NetworkNumber != record.EtherNetworkNumber && record.EtherStationNumber == 0) {
      record.EtherStationNumber = record.StationNumber;
    }
    return command(path);
  });
}

}  // namespace

Result EtherUnit::EtherTurnTest(int32_t moduleIo, int32_t network, int32_t station, int32_t length, void* data,
                                int32_t* replyLength, char* address) {
  if (!ConnectsPerExchange()) return UNIT_E_NOT_SUPPORTED;
  ZT_TRY(EtherModuleCheck(moduleIo));
  ZT_TRY(EtherStationCheck(network, station));
  ZT_TRY(TurnTestLengthCheck(length));
  const TestRouteScope route(*this, moduleIo, network, station);
  return Completed(*this, LeavesNetwork(*this, network)
                              ? EtherTurnTestCommand(*this, length, data, replyLength, address)
                              : EtherTestSendReceive(*this, length, data, replyLength, address));
}

// On the module's own network the computer pings by itself.
Result EtherUnit::EtherPingTest(int32_t moduleIo, int32_t network, int32_t station, const char* address,
                                int32_t count) {
  if (!ConnectsPerExchange()) return UNIT_E_NOT_SUPPORTED;
  ZT_TRY(PingCountCheck(count));
  ZT_TRY(EtherStationCheck(network, station));
  if (!LeavesNetwork(*this, network)) {
    return Completed(*this, PortProxy.ICMPPingTest(address, count * MillisecondsPerPing));
  }

  ZT_TRY(EtherModuleCheck(moduleIo));
  uint32_t parsed = 0;
  ZT_TRY(IPAddressTextParse(address, parsed));
  const TestRouteScope route(*this, moduleIo, network, station);
  return Completed(*this, EtherPing(*this, parsed, count));
}

Result EtherPutoutErrThroughModule(MainUnit& unit, int32_t moduleIo, int32_t network, int32_t station) {
  ZT_TRY(EtherModuleCheck(moduleIo));
  ZT_TRY(EtherStationCheck(network, station));
  if (network == 0) return Completed(unit, EtherPutoutErrCommand(unit));
  const TestRouteScope route(unit, moduleIo, network, station);
  return Completed(unit, EtherPutoutErrCommand(unit));
}

Result SLMPDataSendReceiveThroughModule(MainUnit& unit, int32_t channel, int32_t length, const void* message,
                                        uint32_t* replyLength, void* reply) {
  return AtChannelThroughModule(unit, channel, [&](SlmpPath path) {
    return SLMPDataSendReceiveCommand(unit, path, length, message, replyLength, reply);
  });
}

Result SLMPRelayDataSendReceiveThroughModule(MainUnit& unit, int32_t channel, uint32_t firstValue, const char* address,
                                             uint16_t secondValue, int32_t length, const void* message,
                                             uint32_t* replyLength, void* reply) {
  return AtChannelThroughModule(unit, channel, [&](SlmpPath path) {
    return SLMPRelayDataSendReceiveCommand(unit, path, firstValue, address, secondValue, length, message, replyLength,
                                           reply);
  });
}

}  // namespace ztunit

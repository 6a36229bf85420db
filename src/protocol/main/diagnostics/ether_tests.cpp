#include "protocol/main/diagnostics/ether_tests.h"

#include <algorithm>
#include <charconv>

#include "platform/ipv4.h"
#include "protocol/compat/network_modules.h"
#include "protocol/main/identification.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t TurnTestLengthMax = 960;

// A test is not repeated: its failure is its result.
Result EtherTestSendOnce(MainUnit& unit, const Request& request) {
  return unit.SendReceiveOnceRenegotiate(request.ReplyOffset(), request.FrameLength());
}

Result EtherPingTestCommand(MainUnit& unit, uint32_t address, int32_t count) {
  Request request(unit, command::EtherPingTest);
  request.U32(address).U16(count);
  ZT_TRY(EtherTestFinish(unit, request));
  {
    const TimeoutScope patient(unit, unit.ProtocolTimeout + count * MillisecondsPerPing);
    ZT_TRY(EtherTestSendOnce(unit, request));
  }
  uint32_t echoed = 0;
  ZT_TRY(request.Reply().Read(echoed));
  return echoed == address ? Success : UNIT_E_IP_ADDRESS;
}

}  // namespace

Result IPAddressTextParse(const char* text, uint32_t& address) {
  std::string_view rest = text != nullptr ? text : "";
  uint32_t parsed = 0;
  for (int partsLeft = 4; partsLeft > 0; --partsLeft) {
    const size_t size = partsLeft > 1 ? rest.find('.') : rest.size();
    if (size == 0 || size > 3) return UNIT_E_IP_ADDRESS;
    uint8_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + size, number);
    if (error != std::errc() || end != rest.data() + size) return UNIT_E_IP_ADDRESS;
    parsed = parsed << 8 | number;
    rest.remove_prefix(std::min(size + 1, rest.size()));
  }
  address = parsed;
  return Success;
}

Result EtherStationCheck(int32_t network, int32_t station) {
  const bool valid =
      network == 0 ? station == station::Connected : InRange(network, 1, LastNetwork) && InRange(station, 1, 64);
  return valid ? Success : UNIT_E_STATION;
}

Result TurnTestLengthCheck(int32_t length) {
  return InRange(length, 1, TurnTestLengthMax) && length % 2 == 0 ? Success : UNIT_E_SIZE;
}

Route EtherTestRoute(const MainUnit& unit, int32_t moduleIo, int32_t network, int32_t station) {
  return {static_cast<uint8_t>(network), static_cast<uint8_t>(station), unit.Target.ModuleStationNumber,
          static_cast<uint16_t>(moduleIo)};
}

Result EtherTestFinish(MainUnit& unit, Request& request) {
  return request.Finish([&](const RequestArea& area, uint32_t& frameLength) {
    return unit.FrameFinishEtherTest(EtherTestHeaderValue, EtherTestHeaderValue, area, frameLength);
  });
}

Result EtherPutoutErrCommand(MainUnit& unit) {
  Request request(unit, command::EtherPutoutErr);
  ZT_TRY(EtherTestFinish(unit, request));
  return request.Send();
}

void EtherTurnTestWrite(Request& request, ByteView data) { request.U32(0).U16(data.size()).Bytes(data); }

Result EtherTurnTestDeliver(const Request& request, void* data, int32_t* replyLength, char* address) {
  Reader reply = request.Reply();
  const uint32_t answering = reply.U32();
  const uint16_t length = reply.U16();
  if (length > TurnTestLengthMax) return UNIT_E_REPLY_INVALID;
  ZT_TRY(reply.CopyTo(BytesAt(data, length)));
  *replyLength = length;
  const std::string text = platform::Ipv4Text(answering);
  std::copy_n(text.c_str(), text.size() + 1, address);
  return Success;
}

Result EtherTurnTestCommand(MainUnit& unit, int32_t length, void* data, int32_t* replyLength, char* address) {
  Request request(unit, command::EtherTurnTest);
  EtherTurnTestWrite(request, BytesAt(data, length));
  ZT_TRY(EtherTestFinish(unit, request));
  ZT_TRY(EtherTestSendOnce(unit, request));
  return EtherTurnTestDeliver(request, data, replyLength, address);
}

Result EtherPing(MainUnit& unit, uint32_t address, int32_t count) {
  const Restore identity(unit.Session.CpuIdentity);
  if (CpuIoNumberCheck(unit.Target.ModuleIoNumber)) ZT_TRY(TargetIdentityAdopt(unit));
  return EtherPingTestCommand(unit, address, count);
}

Result MainUnit::EtherPingTest(int32_t moduleIo, int32_t network, int32_t station, const char* address, int32_t count) {
  ZT_TRY(EtherModuleCheck(moduleIo));
  ZT_TRY(EtherStationCheck(network, station));
  uint32_t parsed = 0;
  ZT_TRY(IPAddressTextParse(address, parsed));
  ZT_TRY(PingCountCheck(count));
  const RouteScope route(*this, EtherTestRoute(*this, moduleIo, network, station));
  return Completed(*this, EtherPing(*this, parsed, count));
}

Result MainUnit::EtherPutoutErr(int32_t moduleIo, int32_t network, int32_t station) {
  ZT_TRY(EtherModuleCheck(moduleIo));
  ZT_TRY(EtherStationCheck(network, station));
  const RouteScope route(*this, EtherTestRoute(*this, moduleIo, network, station));
  return Completed(*this, EtherPutoutErrCommand(*this));
}

Result MainUnit::EtherTurnTest(int32_t moduleIo, int32_t network, int32_t station, int32_t length, void* data,
                               int32_t* replyLength, char* address) {
  ZT_TRY(EtherModuleCheck(moduleIo));
  ZT_TRY(EtherStationCheck(network, station));
  ZT_TRY(TurnTestLengthCheck(length));
  const RouteScope route(*this, EtherTestRoute(*this, moduleIo, network, station));
  return Completed(*this, EtherTurnTestCommand(*this, length, data, replyLength, address));
}

}  // namespace ztunit

#include "routes/links/ethernet/direct_connection.h"

#include "platform/clock.h"

namespace ztunit::ethernet {
namespace {

constexpr uint32_t ShortWait = 330;  // milliseconds

// Positions in a reply.
constexpr uint32_t RequestAt = 3;
constexpr uint32_t StatusAt = 4;
constexpr uint32_t OwnAddressAt = 6;
constexpr uint32_t HolderAt = 10;
constexpr uint32_t AddressSize = 4;

namespace status {
constexpr uint8_t Free = 1;
constexpr uint8_t Ended[] = {2, 4, 5};
constexpr uint8_t Taken = 3;
constexpr uint8_t Held = 20;
constexpr uint8_t LastEndRefusal = 21;  // refusals count up from Held
constexpr uint8_t LastTakeRefusal = 22;
}  // namespace status

bool IsReply(ByteView frame, LinkRequest request, const OwnAddresses& addresses) {
  return Holds(frame, OwnAddressAt, AddressSize) && frame[0] == (LinkRequestSeries | ReplyBit) &&
         frame[RequestAt] == static_cast<uint8_t>(request) && addresses.Contains(LoadU32(frame, OwnAddressAt));
}

Result Refusal(uint8_t code, uint8_t lastRefusal) {
  return InRange(code, status::Held, lastRefusal) ? UNIT_E_DIRECT_STATE : UNIT_E_REPLY_INVALID;
}

}  // namespace

struct DirectConnection::Reply {
  Reply() = default;
  explicit Reply(ByteView frame)
      : Status(frame[StatusAt]),
        OwnAddress(LoadU32(frame, OwnAddressAt)),
        NamesHolder(Holds(frame, HolderAt, AddressSize)),
        Holder(NamesHolder ? LoadU32(frame, HolderAt) : 0) {}

  uint8_t Status = 0;
  uint32_t OwnAddress = 0;
  bool NamesHolder = false;
  uint32_t Holder = 0;
};

Result DirectConnection::Check(DirectState& state) {
  Reply reply;
  ZT_TRY(Command(LinkRequest::State, reply));
  const bool held = reply.Status == status::Held && reply.NamesHolder;
  if (!held && reply.Status != status::Free) return UNIT_E_REPLY_INVALID;
  state = {held, held ? reply.Holder : 0, reply.OwnAddress};
  return Success;
}

Result DirectConnection::Claim() {
  DirectState state;
  ZT_TRY(Check(state));
  if (state.Connected) {
    if (state.Holder == state.OwnAddress) return Success;
    if (!takeOverAllowed_) return UNIT_E_DIRECT_STATE;
    ZT_TRY(End(LinkRequest::TakeOver));
    takeOverAllowed_ = false;
    taken_ = false;
    ZT_TRY(Check(state));
    if (state.Connected) return UNIT_E_DIRECT_STATE;
  }
  ZT_TRY(Take());
  taken_ = true;
  return Success;
}

void DirectConnection::Release() {
  if (taken_) End(LinkRequest::Release);
  taken_ = false;
}

Result DirectConnection::Take() {
  Reply reply;
  ZT_TRY(Command(LinkRequest::Take, reply));
  return reply.Status == status::Taken ? Success : Refusal(reply.Status, status::LastTakeRefusal);
}

Result DirectConnection::End(LinkRequest request) {
  Reply reply;
  ZT_TRY(Command(request, reply));
  const bool ended = std::count(std::begin(status::Ended), std::end(status::Ended), reply.Status) > 0;
  return ended ? Success : Refusal(reply.Status, status::LastEndRefusal);
}

Result DirectConnection::Command(LinkRequest request, Reply& reply) {
  ZT_TRY(LinkRequestWrite(unit_, request));
  Connection connection(unit_, Channel::Transport);
  ZT_TRY(connection.Open());

  bool timeoutChanged = false;
  Result result = [&] {
    OwnAddresses addresses;
    ZT_TRY(addresses.Get(unit_));
    if (layer_ == Main && request == LinkRequest::Release) {
      timeoutChanged = true;
      ZT_TRY(unit_.TimeOutChangeCall(ShortWait));
    }
    ZT_TRY(unit_.TransportDataSend(LinkRequestSize));
    ByteView frame;
    ZT_TRY(BroadcastAwait(unit_, frame, UNIT_E_LINE_TIMEOUT,
                          [&](ByteView heard) { return IsReply(heard, request, addresses); }));
    reply = Reply(frame);
    if (layer_ == Main && request != LinkRequest::State) return Success;
    return SecondReplyWatch(request, addresses, timeoutChanged);
  }();

  if (timeoutChanged) result = FirstFailure(result, unit_.TimeOutChangeCall(unit_.ProtocolTimeout));
  return FirstFailure(result, connection.Close());
}

// Two controllers on the wire would both obey whatever follows.
Result DirectConnection::SecondReplyWatch(LinkRequest request, const OwnAddresses& addresses, bool& timeoutChanged) {
  timeoutChanged = true;
  const uint32_t start = platform::TickCount();
  for (uint32_t elapsed = 0; elapsed < ShortWait; elapsed = platform::TickCount() - start) {
    ZT_TRY(unit_.TimeOutChangeCall(ShortWait - elapsed));
    ByteView frame;
    const Result result = BroadcastReceive(unit_, frame);
    if (result == UNIT_E_LINE_TIMEOUT) break;
    ZT_TRY(result);
    if (IsReply(frame, request, addresses)) return UNIT_E_DIRECT_DUPLICATE;
  }
  return Success;
}

Result DirectConnect(CompatUnit& unit) {
  ZT_TRY(unit.PortProxy.BroadCastConnect());
  const Result result = unit.PortProxy.EnableBroadCast();
  if (result != Success) unit.TransportDisconnect();
  return result;
}

// The unit hears its own broadcasts too; a controller's frames have the reply bit in their series code.
Result DirectDataReceive(CompatUnit& unit, ByteView& frame) {
  return BroadcastAwait(unit, frame, UNIT_E_REPLY_INVALID,
                        [](ByteView heard) { return !heard.empty() && (heard[0] & ReplyBit) != 0; });
}

}  // namespace ztunit::ethernet

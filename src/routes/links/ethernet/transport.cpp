#include "routes/links/ethernet/transport.h"

namespace ztunit::ethernet {
namespace {

using PortReceive = Result (PortModule::*)(void*, uint32_t*) const;

Result Receive(CompatUnit& unit, PortReceive receive, ByteView& frame) {
  const uint32_t held = static_cast<uint32_t>(frame.size());
  const uint32_t room = ReceiveRoom(unit, held);
  uint32_t count = room;
  ZT_TRY((unit.PortProxy.*receive)(unit.FrameBuffer.data() + held, &count));
  if (count > room) return UNIT_E_REPLY_INVALID;
  frame = ByteView(unit.FrameBuffer).first(held + count);
  return Success;
}

Result PasswordRecover(CompatUnit& unit, Connection& connection, uint32_t frameLength,
                       const PasswordRecovery& recovery) {
  if (recovery.Reconnects) {
    ZT_TRY(connection.Close());
    ZT_TRY(connection.Open());
  }
  ZT_TRY(unit.RemotePasswordRelease(recovery.Sequence));
  RequestRenumber(unit, frameLength, recovery.Sequence);
  return Success;
}

}  // namespace

Result Connection::Connect() {
  const PortModule& port = unit_.PortProxy;
  ZT_TRY(channel_ == Channel::Port        ? port.Connect()
         : channel_ == Channel::Broadcast ? port.BroadCastConnect()
                                          : unit_.TransportConnect());
  open_ = true;
  return Success;
}

Result Connection::Disconnect() {
  const PortModule& port = unit_.PortProxy;
  open_ = false;
  return channel_ == Channel::Port        ? port.Disconnect()
         : channel_ == Channel::Broadcast ? port.BroadCastDisconnect()
                                          : unit_.TransportDisconnect();
}

Result PieceReceive(CompatUnit& unit, ByteView& frame) { return Receive(unit, &PortModule::DataReceive, frame); }

Result BroadcastReceive(CompatUnit& unit, ByteView& frame) {
  return Receive(unit, &PortModule::BroadCastDataReceive, frame = {});
}

Result Acknowledge(CompatUnit& unit, ByteView frame) {
  if (!HasFlag(frame, AcknowledgeFlag)) return Success;
  if (frame.size() < PrefixSize) return UNIT_E_REPLY_INVALID;
  const uint8_t acknowledgement[] = {ModuleSeries | ReplyBit, static_cast<uint8_t>(frame[FlagsAt] | ReplyBit),
                                     frame[SequenceAt]};
  return unit.PortProxy.DataSend(acknowledgement, sizeof acknowledgement);
}

Result Exchange(CompatUnit& unit, const OpenParameter& parameter, uint32_t replyOffset, uint32_t frameLength,
                bool replyDue, const PasswordRecovery& recovery) {
  ZT_TRY(unit.OpenCheck());
  if (frameLength > unit.BufferSize()) return UNIT_E_SIZE;
  RequestBackUp(unit, frameLength);

  for (bool first = true;; first = false) {
    Connection connection(unit, TransportChannel(unit, parameter));
    ZT_TRY(connection.Open());
    ZT_TRY(unit.TransportDataSend(frameLength));
    if (!replyDue) return Success;

    const Result result = unit.TransportReplyReceive(replyOffset, frameLength);
    if (result != Success) {
      const bool locked = EndCodeMatch(result, recovery.Causes[0]) || EndCodeMatch(result, recovery.Causes[1]);
      if (!first || !locked) return result;
      ZT_TRY(PasswordRecover(unit, connection, frameLength, recovery));
    }
    ZT_TRY(connection.Close());
    ZT_TRY(unit.CancelCheck());
    if (result == Success) return Success;
  }
}

}  // namespace ztunit::ethernet

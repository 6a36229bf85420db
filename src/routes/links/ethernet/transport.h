// The steps that the Ethernet links of both protocol layers are made of.
#pragma once

#include <algorithm>

#include "protocol/exchange.h"
#include "protocol/open_parameter.h"

namespace ztunit::ethernet {

// Every frame begins with a series code, flags and the link's sequence byte.
constexpr uint32_t FlagsAt = 1;
constexpr uint32_t SequenceAt = 2;
constexpr uint32_t PrefixSize = 3;

constexpr uint8_t ModuleSeries = 0x51;
constexpr uint8_t CpuPortSeries = 0x57;

constexpr uint8_t RefusedFlag = 0x80;
constexpr uint8_t AcknowledgeFlag = 0x40;

inline bool HasFlag(ByteView frame, uint8_t flag) { return frame.size() > FlagsAt && (frame[FlagsAt] & flag) != 0; }

// What has to be connected for an exchange.
enum class Channel {
  Held,       // nothing: the host's Connect holds the connection
  Port,       // the PORT module's connection
  Transport,  // whatever the route's TransportConnect opens
  Broadcast,  // the PORT module's broadcast channel, not enabled
};

inline Channel ChannelFor(const OpenParameter& parameter, Channel perExchange) {
  return parameter.ConnectionType == connection::PerExchange ? perExchange : Channel::Held;
}

// What an exchange through the route's transport steps connects.
inline Channel TransportChannel(const CompatUnit& unit, const OpenParameter& parameter) {
  return unit.TransportConnectsPerExchange() ? Channel::Transport : ChannelFor(parameter, Channel::Transport);
}

// One exchange's connection. Leaving the scope closes it without asking how that went.
class Connection {
 public:
  Connection(CompatUnit& unit, Channel channel) : unit_(unit), channel_(channel) {}
  ~Connection() { Close(); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Result Open() { return channel_ == Channel::Held ? Success : Connect(); }
  Result Close() { return open_ ? Disconnect() : Success; }

 private:
  Result Connect();
  Result Disconnect();

  CompatUnit& unit_;
  const Channel channel_;
  bool open_ = false;
};

// The room of a receive behind the `held` bytes of FrameBuffer.
inline uint32_t ReceiveRoom(const CompatUnit& unit, size_t held) {
  return std::min(unit.ReceiveSizeMax, unit.BufferSize() - static_cast<uint32_t>(held));
}

// Receives into FrameBuffer behind the `frame` held so far, and lengthens that. Start with an empty view.
Result PieceReceive(CompatUnit& unit, ByteView& frame);

// Receives one frame into FrameBuffer.
inline Result FrameReceive(CompatUnit& unit, ByteView& frame) { return PieceReceive(unit, frame = {}); }
Result BroadcastReceive(CompatUnit& unit, ByteView& frame);

// Receives until `isReply(frame)` holds; after three other frames the answer is `unanswered`.
template <class IsReply>
Result BroadcastAwait(CompatUnit& unit, ByteView& frame, Result unanswered, IsReply isReply) {
  for (uint32_t foreign = 0; foreign < ForeignRepliesMax; ++foreign) {
    ZT_TRY(BroadcastReceive(unit, frame));
    if (isReply(frame)) return Success;
  }
  return unanswered;
}

// Acknowledges a reply that asks for it.
Result Acknowledge(CompatUnit& unit, ByteView frame);

// The finished request waits in FrameBackup for a resend.
inline void RequestBackUp(CompatUnit& unit, uint32_t length) {
  std::copy_n(unit.FrameBuffer.begin(), length, unit.FrameBackup.begin());
}
inline void RequestRestore(CompatUnit& unit, uint32_t length) {
  std::copy_n(unit.FrameBackup.begin(), length, unit.FrameBuffer.begin());
  unit.ReplyEnd = 0;
}

// A resend keeps its serial number and takes the link's present sequence byte.
inline void RequestRenumber(CompatUnit& unit, uint32_t length, uint8_t sequence) {
  RequestRestore(unit, length);
  unit.FrameBuffer[SequenceAt] = sequence;
}

// What a link does, once in an exchange, when the station has locked its remote password again.
struct PasswordRecovery {
  EndCode Causes[2];
  bool Reconnects;  // before the release
  uint8_t& Sequence;
};

// Exchanges the finished request through the route's transport steps.
Result Exchange(CompatUnit& unit, const OpenParameter& parameter, uint32_t replyOffset, uint32_t frameLength,
                bool replyDue, const PasswordRecovery& recovery);

// The computer's own addresses, by which it knows the broadcast replies that are meant for it.
class OwnAddresses {
 public:
  OwnAddresses() = default;
  ~OwnAddresses() { delete[] addresses_; }
  OwnAddresses(const OwnAddresses&) = delete;
  OwnAddresses& operator=(const OwnAddresses&) = delete;

  Result Get(CompatUnit& unit) { return unit.PortProxy.GetOwnIPAddress(&count_, &addresses_); }
  bool Contains(uint32_t address) const {
    return addresses_ != nullptr && std::count(addresses_, addresses_ + count_, address) > 0;
  }

 private:
  uint32_t count_ = 0;
  uint32_t* addresses_ = nullptr;
};

// Keeps the PORT module from asking for the remote password while the unit finds out whom it talks to.
class PasswordCheckPause {
 public:
  explicit PasswordCheckPause(CompatUnit& unit) : port_(unit.PortProxy) { port_.SetRemotePassowrdCheckExecute(0); }
  ~PasswordCheckPause() { port_.SetRemotePassowrdCheckExecute(1); }
  PasswordCheckPause(const PasswordCheckPause&) = delete;
  PasswordCheckPause& operator=(const PasswordCheckPause&) = delete;

 private:
  const PortModule& port_;
};

}  // namespace ztunit::ethernet

// Exchanges whose reply goes to the caller as it came.
#pragma once

#include "routes/links/ethernet/replies.h"

namespace ztunit::ethernet {

enum class RawMode {
  Framed,    // the reply is delivered whole
  Prefixed,  // the host's own data: the link's prefix goes in front of the request and comes off the reply
};

// The request stands in FrameBuffer. A length of 0 skips its half of the exchange.
struct RawExchange {
  uint32_t Length;
  int32_t& ReplyLength;  // the room, and then the reply's size, or with UNIT_E_SIZE the room it needs
  void* Reply;           // may be FrameBuffer itself
  RawMode Mode;
};

// Checks the host's lengths and writes its data into FrameBuffer, behind the prefix.
Result RawRequestWrite(CompatUnit& unit, uint8_t series, uint8_t sequence, int32_t length, const void* data,
                       int32_t replyLength);

// The first and the last step of each exchange: checking the lengths, and handing the frame to the caller.
Result RawExchangeBegin(CompatUnit& unit, const RawExchange& exchange);
Result RawExchangeEnd(CompatUnit& unit, Connection& connection, ByteView frame, const RawExchange& exchange);

// Over the PORT module's connection. Given `echo`, pieces of a stream that do not echo the request are dropped.
Result AddressedRawExchange(CompatUnit& unit, const OpenParameter& parameter, const RawExchange& exchange,
                            const EchoPositions* echo = nullptr);

// Over the direct connection, which is confirmed again when the controller asks for it. Given `echo`, a reply that does
// not echo the request makes the unit send it three times in all.
Result DirectRawExchange(CompatUnit& unit, const RawExchange& exchange, const EchoPositions* echo = nullptr);

}  // namespace ztunit::ethernet

// The exchanges with a relaying device on Ethernet. They carry the serial link's doubled frames, which may come in
// pieces.
#pragma once

#include "protocol/link_check.h"
#include "protocol/main/main_unit.h"

namespace ztunit::ethernet {

// What has to fit the frame buffer, by the length that a reply on a stream announces, or else the reply is dropped.
enum class HmiFit { WholeFrame, WithoutFooter, Anything };

// The link check. It leaves the PORT module with its own short time-out.
Result HmiSendReceiveOnce(MainUnit& unit, LinkCheckReply& reply);

// Receives the reply to the pending request, and answers its end code.
Result HmiReplyReceive(MainUnit& unit, uint32_t replyOffset, HmiFit fit);

// Exchanges the finished request through the route's transport steps. Success with ReplyEnd 0: no reply was due.
Result HmiExchange(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

enum class HmiRawMode {
  Plain,   // the reply is whatever one receive brings
  Framed,  // it is undoubled and its sum is checked; on a stream it may come in pieces
};

// Takes the arguments of RawSendReceive.
Result HmiDataSendReceive(MainUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply,
                          HmiRawMode mode, HmiFit fit);

}  // namespace ztunit::ethernet

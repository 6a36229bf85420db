// The station's side of the frames of common/link.h.
#pragma once

#include <optional>

#include "standins/controller/command.h"

namespace ztunit::standin {

// The marks and the sum around `body`.
ByteVector DleWrap(ByteView body, bool doubled);
// Takes the footer off a DLE frame and undoes the doubling; or names the flaw.
const char* DleUnwrap(ByteVector& frame, bool doubled);

struct RequestFrame {
  Command Request;
  ByteVector Envelope;
  uint8_t RelayKind = 0;
  const char* Flaw = nullptr;  // why the frame is no request
};

RequestFrame RequestRead(const Link& link, ByteView wire);
ByteVector ReplyWrite(const Link& link, const RequestFrame& frame, const Answer& answer, uint8_t ethernetFlags);

}  // namespace ztunit::standin

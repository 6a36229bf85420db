// The words in which requests, finishers and links speak of a frame.
#pragma once

#include <cstdint>

#include "ztunit/siblings.h"

namespace ztunit {

struct Command {
  uint8_t Main;
  uint8_t Sub;

  bool operator==(const Command&) const = default;
};

// Positions in a command area, counted from its main code.
namespace field {
constexpr uint32_t SubCode = 1;
constexpr uint32_t Serial = 2;
constexpr uint32_t Extension = 4;      // main layer: where the tagged entries begin, counted from here; 0 for none
constexpr uint32_t CompatEndCode = 4;  // replies of the compatible layer
constexpr uint32_t Data = 6;
constexpr uint32_t CompatData = 8;  // where the compatible executors find their reply data

// From the header kind of a reply, which HeaderSizeGetVn points to.
constexpr uint32_t KindEndCode = 4;
constexpr uint32_t KindHeadSize = 6;
}  // namespace field

// Bits of a main code or a header kind.
constexpr uint8_t NoReplyBit = 0x20;
constexpr uint8_t ReplyBit = 0x80;

// The byte of the main layer's header that HeaderSizeGetVn points to.
namespace kind {
constexpr uint8_t Request = 0x1C;
constexpr uint8_t Unanswered = Request | NoReplyBit;
constexpr uint8_t Reply = Request | ReplyBit;
}  // namespace kind

// What the header of an SLMP request says of its way. Only the controller itself takes part in an encrypted session.
enum class SlmpPath : uint8_t { OwnNetwork = 0x11, Channel = 0x23 };

// A request that stands written in FrameBuffer, as a finisher takes it.
struct RequestArea {
  uint32_t FrameCommandOffset = 0;
  uint32_t FrameDataLength = 0;  // from the main code on
  uint32_t FrameFooterSize = 0;

  uint32_t End() const { return FrameCommandOffset + FrameDataLength; }
};

// What the finishers note of the last request: how to finish it again, and what its reply must echo.
struct PendingRequest {
  RequestArea Area;
  bool Kept = false;  // whether PlainFrameBuffer holds the request as it was before its finishing
  uint16_t FrameSerial = 0;
  uint8_t RequestCommand = 0;    // the main code
  uint8_t RequestSubCode = 0;    // main layer
  uint8_t RequestCode = 0;       // main layer: the header kind
  uint8_t RequestCommandEx = 0;  // compatible layer's relayed framings: the relay command or the main code
};

}  // namespace ztunit

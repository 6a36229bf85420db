// The steps from which every link's exchanges are put together: matching a reply, and trying again.
#pragma once

#include <algorithm>

#include "protocol/end_codes.h"
#include "protocol/scopes.h"

namespace ztunit {

constexpr uint32_t ExchangeTries = 3;
constexpr uint32_t ForeignRepliesMax = 3;

// Which of the request's bytes a received frame echoes. `body` is the frame without its footer.
struct ReplyEcho {
  ByteView Body;
  uint32_t KindOffset;
  uint32_t ReplyOffset;

  bool Kind(uint8_t requestKind) const {
    return Holds(Body, KindOffset, field::KindHeadSize) && Body[KindOffset] == (requestKind | ReplyBit);
  }
  bool MainCode(uint8_t code) const { return Holds(Body, ReplyOffset, 1) && Body[ReplyOffset] == code; }
  bool SubCode(uint8_t code) const { return Holds(Body, ReplyOffset, 2) && Body[ReplyOffset + field::SubCode] == code; }
  bool Serial(uint16_t serial) const {
    return Holds(Body, ReplyOffset, field::Extension) && LoadU16(Body, ReplyOffset + field::Serial) == serial;
  }

  // The main layer's whole check.
  bool Answers(const PendingRequest& request) const {
    return Kind(request.RequestCode) && MainCode(request.RequestCommand) && SubCode(request.RequestSubCode) &&
           Serial(request.FrameSerial);
  }
};

// The end code behind the kind byte of the reply in FrameBuffer, at an offset from KindOffsetGet.
inline uint16_t KindEndCode(const CompatUnit& unit, uint32_t kindOffset) {
  return LoadU16(unit.FrameBuffer, kindOffset + field::KindEndCode);
}

// The main layer's result for an end code on a link that cannot release a remote password.
Result SerialEndCodeResult(uint16_t endCode);

// Drops replies to other requests until `matches(body)`, and then sets ReplyEnd. `receive(body)` takes one checked
// frame into FrameBuffer.
template <class Receive, class Matches>
Result ReplyAwait(CompatUnit& unit, Receive receive, Matches matches) {
  for (uint32_t foreign = 0; foreign < ForeignRepliesMax; ++foreign) {
    ByteView body;
    ZT_TRY(receive(body));
    if (matches(body)) {
      unit.ReplyEnd = static_cast<uint32_t>(body.size());
      return Success;
    }
  }
  return UNIT_E_REPLY_INVALID;
}

// Runs `attempt()` at most `tries` times. After each failure, the last included, `again(failure, last)` makes its
// preparations and says whether another try is worth it.
template <class Attempt, class Again>
Result Retry(uint32_t tries, Attempt attempt, Again again) {
  for (uint32_t done = 1;; ++done) {
    const Result result = attempt();
    if (result == Success || !again(result, done == tries) || done == tries) return result;
  }
}

// Three tries of the frame in FrameBuffer, which each reply overwrites.
template <class Attempt, class Again>
Result Resend(CompatUnit& unit, uint32_t frameLength, Attempt attempt, Again again) {
  ZT_TRY(unit.OpenCheck());
  if (frameLength > unit.BufferSize()) return UNIT_E_SIZE;
  std::copy_n(unit.FrameBuffer.begin(), frameLength, unit.FrameBackup.begin());
  return Retry(ExchangeTries, attempt, [&](Result failure, bool last) {
    if (!again(failure, last)) return false;
    unit.ReplyEnd = 0;
    std::copy_n(unit.FrameBackup.begin(), frameLength, unit.FrameBuffer.begin());
    return true;
  });
}

// Whether a failure is worth another try. Each waits first where the failure calls for it, unless `waits` is false, as
// after the last try, which nothing follows.
bool SilenceRetries(const CompatUnit& unit, Result failure);  // a time-out, or an invalid reply after WaitingCount
bool LineFaultRetries(const CompatUnit& unit, Result failure, bool waits = true);  // those and a wrong sum
bool TransferFaultRetries(Result failure);  // of links that carry whole messages: a time-out, a sum, a PORT fault
bool BusyRetries(Result failure, bool waits = true);

// Ends a raw exchange: `replyLength` turns from the host's room into the frame's size, also with UNIT_E_SIZE. A reply
// that is wanted in FrameBuffer is there already.
Result RawReplyDeliver(ByteView frame, int32_t& replyLength, void* reply);

// An exchange's failure, or else a cancel that came meanwhile.
inline Result UnlessCancelled(const CompatUnit& unit, Result result) {
  return result != Success ? result : unit.CancelCheck();
}

// Addresses the connected station for a handshake in the middle of an exchange, and keeps all that the interrupted
// request needs to be matched, sent or finished again. The handshake's frames are not the request's: whether the
// request went out is what tells a failure's undo to run.
class RecoveryScope {
 public:
  explicit RecoveryScope(CompatUnit& unit)
      : route_(unit, Route::OwnStation()),
        pending_(unit.Pending),
        backup_(unit.FrameBackup),
        plain_(unit.PlainFrameBuffer),
        sent_(unit.FramesSent) {}

 private:
  const RouteScope route_;
  const Restore<PendingRequest> pending_;
  const Restore<ByteVector> backup_;
  const Restore<ByteVector> plain_;
  const Restore<uint32_t> sent_;
};

}  // namespace ztunit

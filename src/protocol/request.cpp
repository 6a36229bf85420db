#include "protocol/request.h"

#include <algorithm>
#include <array>

#include "protocol/exchange.h"
#include "protocol/finishing.h"

namespace ztunit {

Request::Request(CompatUnit& unit, Command command) : unit_(unit) { Begin(command, unit.CommandOffsetGet(offsets_)); }

Request::Request(CompatUnit& unit, Command command, HeaderSizeEntry entry) : unit_(unit) {
  Begin(command, (unit.HeaderProxy.*entry)(&offsets_));
}

Request::Request(CompatUnit& unit, Command command, OffsetsGet offsetsGet) : unit_(unit) {
  Begin(command, offsetsGet(unit, offsets_));
}

inline void Request::Begin(Command command, Result located) {
  unit_.SizeAnswered.reset();
  failure_ = FirstFailure(unit_.OpenCheck(), located);
  if (failure_ == Success) failure_ = RoomTake();
  Put(std::array<uint8_t, field::Data>{command.Main, command.Sub});
}

inline Result Request::RoomTake() {
  ZT_TRY(unit_.HeaderProxy.FooterSizeGet1(footerSize_));
  const ByteSpan frame = unit_.FrameBuffer;
  if (!Holds(frame, offsets_.Request, footerSize_)) return UNIT_E_SIZE;

  // The last reply must not show through header bytes that the HEADER module leaves alone.
  std::fill_n(frame.begin(), offsets_.Request, 0);
  Writer::operator=(Writer(frame.first(frame.size() - footerSize_).subspan(offsets_.Request)));
  return Success;
}

Request& Request::Keyword(uint32_t drive) {
  if (drive < unit_.DriveKeyword.size()) {
    Put(unit_.DriveKeyword[drive]);
  } else {
    Fail(UNIT_E_DRIVE);
  }
  return *this;
}

Request& Request::NoReply() {
  if (Length() > 0) Written()[0] |= NoReplyBit;
  return *this;
}

ByteView Request::ReplyArea() const {
  const uint32_t end = std::min(unit_.ReplyEnd, unit_.BufferSize());
  return offsets_.Reply < end ? ByteView(unit_.FrameBuffer).first(end).subspan(offsets_.Reply) : ByteView();
}

// A link that takes the reply into the buffer of the request may leave the request there, which has the command and
// no end code too. Only a reply has the reply bit in its kind, whichever kind a link's header gives it.
bool AnsweredWithoutEndCode(CompatUnit& unit, const Request& request, Command command) {
  Reader reply = request.Reply();
  uint32_t kindOffset = 0;
  if (reply.Size() < sizeof command || reply.At(0).Get<Command>() != command) return false;
  if (KindOffsetGet(unit, kindOffset) != Success) return false;
  const ByteView received = ByteView(unit.FrameBuffer).first(std::min(unit.ReplyEnd, unit.BufferSize()));
  return Holds(received, kindOffset, field::KindHeadSize) && (received[kindOffset] & ReplyBit) != 0 &&
         KindEndCode(unit, kindOffset) == 0;
}

}  // namespace ztunit

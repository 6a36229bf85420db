#pragma once

#include "protocol/commands.h"
#include "protocol/compat/compat_unit.h"
#include "protocol/reader.h"
#include "protocol/writer.h"

namespace ztunit {

// One command on its way: written in place in FrameBuffer, behind the header space, starting with the six bytes of
// its template. The first thing to go wrong (a closed unit, the HEADER module, an overflow) is remembered and answered
// by Exchange, which then sends nothing. No other exchange may run between a request's construction and its last use.
class Request : public Writer {
 public:
  Request(CompatUnit& unit, Command command);

  // Behind a header other than the route's usual one, which a HEADER entry or a function sizes.
  using HeaderSizeEntry = Result (HeaderModule::*)(CommandOffsets*) const;
  Request(CompatUnit& unit, Command command, HeaderSizeEntry entry);
  using OffsetsGet = Result (*)(CompatUnit& unit, CommandOffsets& offsets);
  Request(CompatUnit& unit, Command command, OffsetsGet offsetsGet);

  // The drive's keyword and number, with which file commands begin.
  Request& Drive(uint32_t drive) {
    Keyword(drive).U16(drive);
    return *this;
  }
  Request& Keyword(uint32_t drive);

  // Asks the controller not to answer.
  Request& NoReply();

  // Finishes the frame and exchanges it, with the route's retries and recoveries.
  Result Exchange() {
    ZT_TRY(Finish());
    return Send();
  }

  // The same through another finisher: `finisher(const RequestArea&, uint32_t& frameLength)`.
  template <class Finisher>
  Result Exchange(Finisher finisher) {
    ZT_TRY(Finish(finisher));
    return Send();
  }

  // For commands that must not be repeated: one try, and no recovery.
  Result ExchangeOnce() {
    ZT_TRY(Finish());
    return unit_.SendReceiveOnce(offsets_.Reply, frameLength_);
  }

  // The halves of Exchange, for commands that are sent some other way.
  Result Finish() {
    return Finish([this](const RequestArea& area, uint32_t& length) { return unit_.FrameFinish(area, length); });
  }
  template <class Finisher>
  Result Finish(Finisher finisher) {
    ZT_TRY(Check());
    unit_.ReplyEnd = 0;
    return finisher(Area(), frameLength_);
  }
  Result Send() { return unit_.SendReceive(offsets_.Reply, frameLength_); }

  // The reply's command area, with the reader at its data. It is empty until a reply has come.
  Reader Reply() const { return Reader(ReplyArea(), field::Data); }
  Reader CompatReply() const { return Reader(ReplyArea(), field::CompatData); }

  // For a command whose two forms differ in nothing but this position: the reader of the unit's own layer.
  Reader LayerReply() const { return Reader(ReplyArea(), unit_.ReplyDataOffset()); }

  // For the steps that add to a request and can fail.
  void Fail(Result failure) { failure_ = FirstFailure(failure_, failure); }

  Result Check() const { return FirstFailure(failure_, Writer::Check()); }
  RequestArea Area() const { return {offsets_.Request, Length(), footerSize_}; }
  uint32_t ReplyOffset() const { return offsets_.Reply; }
  uint32_t FrameLength() const { return frameLength_; }

 private:
  void Begin(Command command, Result located);
  Result RoomTake();
  ByteView ReplyArea() const;

  CompatUnit& unit_;
  CommandOffsets offsets_;
  uint32_t footerSize_ = 0;
  uint32_t frameLength_ = 0;
  Result failure_ = Success;
};

// Whether the reply in FrameBuffer answers `command` without an end code, whatever the exchange answered. Some links
// answer a cancel in the place of any result, a refusal too, so the reply itself tells what the controller did.
bool AnsweredWithoutEndCode(CompatUnit& unit, const Request& request, Command command);

// Exchanges a command that carries one 16-bit value and brings nothing back.
inline Result ValueSend(CompatUnit& unit, Command command, uint32_t value) {
  Request request(unit, command);
  request.U16(value);
  return request.Exchange();
}

}  // namespace ztunit

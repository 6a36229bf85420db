// The frame of the serial links: DLE STX, a body in which each DLE is sent twice, DLE ETX, and the low byte of the
// body's sum as two hexadecimal digits.
#pragma once

#include "base/bytes.h"
#include "base/result.h"

namespace ztunit {

constexpr uint8_t Dle = 0x10;
constexpr uint8_t Stx = 0x02;
constexpr uint8_t Etx = 0x03;

constexpr uint32_t DleMarkSize = 2;
constexpr uint32_t DleSumSize = 2;
constexpr uint32_t DleFooterSize = DleMarkSize + DleSumSize;

// Doubles, in place, each DLE between the start mark and `bodyEnd`, and moves the footer up. UNIT_E_SIZE when the
// frame would outgrow the buffer.
Result DleDouble(ByteSpan buffer, uint32_t bodyEnd, uint32_t& frameLength);

// A whole frame without its end mark and sum.
inline ByteView DleBody(ByteView frame) { return frame.first(frame.size() - DleFooterSize); }

// The word before `offset` counts the body's bytes from there on; otherwise UNIT_E_REPLY_SUM.
Result LengthWordCheck(ByteView body, uint32_t offset);

uint8_t ByteSum(ByteView data);

// Checks the sum digits, in either case, that end an undoubled frame; UNIT_E_REPLY_SUM also for a frame too short to
// have any.
Result DleSumCheck(ByteView frame, uint32_t footerSize = DleFooterSize);

// Undoes the doubling of one frame as its bytes arrive.
class DleDecoder {
 public:
  explicit DleDecoder(ByteSpan buffer) : buffer_(buffer) {}

  // UNIT_E_REPLY_INVALID for a byte that cannot stand here or does not fit the buffer.
  Result Put(uint8_t byte);

  // How many bytes can be read at once without going past the frame: the start mark and the sum come in pairs.
  uint32_t Wanted() const { return size_ == 0 || state_ == State::SumHigh ? 2 : 1; }
  bool Complete() const { return state_ == State::Complete; }
  uint32_t Size() const { return size_; }

 private:
  enum class State { Start, Body, AfterDle, SumHigh, SumLow, Complete };

  ByteSpan buffer_;
  uint32_t size_ = 0;
  State state_ = State::Start;
};

}  // namespace ztunit

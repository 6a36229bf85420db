#include "protocol/dle.h"

#include <algorithm>
#include <cstring>

namespace ztunit {
namespace {

bool IsDigitOf(uint8_t character, uint32_t value) {
  const char digit = static_cast<char>(character);
  return digit == "0123456789ABCDEF"[value] || digit == "0123456789abcdef"[value];
}

}  // namespace

Result DleDouble(ByteSpan buffer, uint32_t bodyEnd, uint32_t& frameLength) {
  if (bodyEnd <= DleMarkSize) return Success;
  if (bodyEnd > frameLength || frameLength > buffer.size()) return UNIT_E_SIZE;
  uint8_t* const frame = buffer.data();
  auto shift = static_cast<uint32_t>(std::count(frame + DleMarkSize, frame + bodyEnd, Dle));
  if (!Holds(buffer, frameLength, shift)) return UNIT_E_SIZE;

  // From the back, so that each byte moves once.
  std::memmove(frame + bodyEnd + shift, frame + bodyEnd, frameLength - bodyEnd);
  frameLength += shift;
  for (uint32_t at = bodyEnd - 1; shift != 0; --at) {
    frame[at + shift] = frame[at];
    if (frame[at] == Dle) frame[at + --shift] = Dle;
  }
  return Success;
}

Result LengthWordCheck(ByteView body, uint32_t offset) {
  if (!InRange(offset, sizeof(uint16_t), body.size())) return UNIT_E_REPLY_SUM;
  return LoadU16(body, offset - sizeof(uint16_t)) == body.size() - offset ? Success : UNIT_E_REPLY_SUM;
}

uint8_t ByteSum(ByteView data) {
  uint8_t sum = 0;
  for (const uint8_t byte : data) sum += byte;
  return sum;
}

Result DleSumCheck(ByteView frame, uint32_t footerSize) {
  if (!Holds(frame, DleMarkSize, footerSize)) return UNIT_E_REPLY_SUM;
  const uint8_t sum = ByteSum(frame.subspan(DleMarkSize, frame.size() - DleMarkSize - footerSize));
  const ByteView digits = frame.last(DleSumSize);
  return IsDigitOf(digits[0], sum >> 4) && IsDigitOf(digits[1], sum & 0xF) ? Success : UNIT_E_REPLY_SUM;
}

Result DleDecoder::Put(uint8_t byte) {
  switch (state_) {
    case State::Start:
      if (byte != (size_ == 0 ? Dle : Stx)) return UNIT_E_REPLY_INVALID;
      if (byte == Stx) state_ = State::Body;
      break;
    case State::Body:
      if (byte == Dle) state_ = State::AfterDle;
      break;
    case State::AfterDle:
      if (byte == Dle) {
        state_ = State::Body;
        return Success;
      }
      if (byte != Etx) return UNIT_E_REPLY_INVALID;
      state_ = State::SumHigh;
      break;
    case State::SumHigh:
      state_ = State::SumLow;
      break;
    case State::SumLow:
      state_ = State::Complete;
      break;
    case State::Complete:
      return UNIT_E_REPLY_INVALID;
  }
  if (size_ == buffer_.size()) return UNIT_E_REPLY_INVALID;
  buffer_[size_++] = byte;
  const bool leavesNoRoomForSum = state_ < State::SumHigh && size_ + DleSumSize >= buffer_.size();
  return leavesNoRoomForSum ? UNIT_E_REPLY_INVALID : Success;
}

}  // namespace ztunit

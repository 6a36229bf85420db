#include "standins/controller/command.h"

#include <algorithm>
#include <cstdio>

#include "standins/common/hex.h"

namespace ztunit::standin {

std::string Destination::Text() const {
  char text[24];
  std::snprintf(text, sizeof text, "%d %d 0x%x", Network, Station, Io);
  return text;
}

std::string Command::Text() const {
  Answer head;
  head.U8(Code >> 8).U8(Code);
  if (Argument != 0) head.U16(Argument);
  return Data.empty() ? ToHex(head.Data) : ToHex(head.Data) + " | " + ToHex(Data);
}

ByteVector Fields::Bytes(size_t count) {
  ByteVector bytes(count);
  std::copy_n(rest_.begin(), std::min(count, rest_.size()), bytes.begin());
  Skip(count);
  return bytes;
}

uint32_t Fields::Number(size_t width) {
  uint32_t number = 0;
  for (size_t at = 0; at < std::min(width, rest_.size()); ++at) number |= uint32_t{rest_[at]} << 8 * at;
  Skip(width);
  return number;
}

std::string Fields::Text(size_t count) {
  const ByteVector bytes = Bytes(count);
  return {bytes.begin(), bytes.end()};
}

Fields& Fields::Skip(size_t count) {
  rest_ = rest_.subspan(std::min(count, rest_.size()));
  return *this;
}

Answer& Answer::U8(uint32_t value) {
  Data.push_back(static_cast<uint8_t>(value));
  return *this;
}

Answer& Answer::Bytes(ByteView bytes) {
  Append(Data, bytes);
  return *this;
}

Answer& Answer::Text(std::string text, size_t width, char filler) {
  text.resize(width, filler);
  return Bytes(BytesOf(text));
}

}  // namespace ztunit::standin

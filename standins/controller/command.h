#pragma once

#include <map>
#include <string>

#include "base/bytes.h"
#include "standins/common/link.h"

namespace ztunit::standin {

struct Destination {
  uint8_t Network = 0;
  uint8_t Station = 0xFF;
  uint16_t Io = 0x3FF;

  bool operator==(const Destination&) const = default;
  // "0 255 0x3ff"
  std::string Text() const;
};

// One request, out of its frame and decrypted.
struct Command {
  uint16_t Code = 0;  // 0x0401 for 04 01
  uint16_t Serial = 0;
  uint16_t Argument = 0;  // the word at offset 4, where it is not the offset of an extension or footer
  ByteVector Data;        // from offset 6 up to the extension
  uint32_t Size = 0;      // of the head and the data: 4 for a command without the word at offset 4

  std::map<uint8_t, ByteVector> Extension;  // by tag: 2 session, 3 user name, 4 password, 6 security key, ...
  ByteVector AccessFooter;                  // VF targets

  Destination To;
  uint8_t ModuleStation = 0;
  Form HeaderForm = Form::Plain;
  bool Compat = false;
  bool NoReply = false;
  bool Encrypted = false;
  uint32_t TimeOut = 0;  // the PORT module's while it was sent

  // "04 01 | a8 00 64 00 00 00 02 00": the code, the argument unless it is 0, and the data.
  std::string Text() const;
};

// Takes little-endian fields off the front of some bytes. What lies behind their end reads as zeros.
class Fields {
 public:
  explicit Fields(ByteView bytes) : rest_(bytes) {}
  explicit Fields(const Command& command) : rest_(command.Data) {}

  uint8_t U8() { return Number(1); }
  uint16_t U16() { return Number(2); }
  uint32_t U32() { return Number(4); }
  ByteVector Bytes(size_t count);
  std::string Text(size_t count);
  Fields& Skip(size_t count);
  ByteView Rest() const { return rest_; }

 private:
  uint32_t Number(size_t width);

  ByteView rest_;
};

struct Answer {
  uint16_t EndCode = 0;
  ByteVector Data = {};  // from offset 6 of the reply's command area

  Answer& U8(uint32_t value);
  Answer& U16(uint32_t value) { return U8(value).U8(value >> 8); }
  Answer& U32(uint32_t value) { return U16(value).U16(value >> 16); }
  Answer& Bytes(ByteView bytes);
  // Cut or filled to `width`.
  Answer& Text(std::string text, size_t width, char filler = ' ');
};

inline Answer Refusal(uint16_t endCode) { return {.EndCode = endCode}; }

}  // namespace ztunit::standin

// Bytes as text, and text as bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace ztunit::standin {

// Hex("04 01 | 00*4 'NAME' ' '*4"): bytes, quoted ASCII, and either of them repeated. A bar is only for the eye.
ByteVector Hex(std::string_view text);

// "04 01 a8"
std::string ToHex(ByteView bytes);
inline std::string ToHex(const void* data, size_t size) { return ToHex(BytesAt(data, size)); }

// A little-endian field as text, with a blank on either side so that it can be joined to a literal.
std::string Le16(uint32_t value);
std::string Le32(uint32_t value);

// The words of a text in the notation of Hex, with quotes and repeats spelt out.
std::vector<std::string> Tokens(std::string_view text);

// Compares word by word. Besides the notation of Hex, a pattern may hold "??" for any one word, "..." for any number
// of words, and "serial" for a frame serial number, DLE-doubled or not.
bool Matches(std::string_view pattern, std::string_view text);

}  // namespace ztunit::standin

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace ztunit {

using ByteSpan = std::span<uint8_t>;
using ByteView = std::span<const uint8_t>;
using ByteVector = std::vector<uint8_t>;

inline ByteSpan BytesAt(void* data, size_t size) { return {static_cast<uint8_t*>(data), size}; }
inline ByteView BytesAt(const void* data, size_t size) { return {static_cast<const uint8_t*>(data), size}; }
inline ByteSpan WordsAt(uint16_t* words, size_t count) { return BytesAt(words, 2 * count); }
inline ByteView WordsAt(const uint16_t* words, size_t count) { return BytesAt(words, 2 * count); }
inline ByteView BytesOf(std::string_view text) { return BytesAt(text.data(), text.size()); }

// A host's text, of which no more than `longest` characters are looked at. A null pointer is an empty text.
constexpr std::string_view TextOf(const char* text, size_t longest = SIZE_MAX) {
  size_t length = 0;
  while (text != nullptr && length < longest && text[length] != '\0') ++length;
  return {text != nullptr ? text : "", length};
}

// The bytes of a packed record or an array of words. Every supported machine is little-endian, like the wire.
template <class Record>
ByteSpan RecordBytes(Record& record) {
  return BytesAt(static_cast<void*>(&record), sizeof record);
}
template <class Record>
ByteView RecordBytes(const Record& record) {
  return BytesAt(static_cast<const void*>(&record), sizeof record);
}

inline void Append(ByteVector& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

// Whether `size` bytes from `offset` lie inside the data. Wide arguments keep callers' sums from wrapping.
constexpr bool Holds(ByteView data, uint64_t offset, uint64_t size) {
  return offset <= data.size() && size <= data.size() - offset;
}

constexpr bool AllZero(ByteView data) {
  for (const uint8_t byte : data) {
    if (byte != 0) return false;
  }
  return true;
}

// Little-endian fields at positions that the caller has checked.
constexpr uint16_t LoadU16(ByteView data, size_t at) { return static_cast<uint16_t>(data[at] | data[at + 1] << 8); }
constexpr uint32_t LoadU32(ByteView data, size_t at) {
  return LoadU16(data, at) | static_cast<uint32_t>(LoadU16(data, at + 2)) << 16;
}
constexpr void StoreU16(ByteSpan data, size_t at, uint32_t value) {
  data[at] = static_cast<uint8_t>(value);
  data[at + 1] = static_cast<uint8_t>(value >> 8);
}
constexpr void StoreU32(ByteSpan data, size_t at, uint32_t value) {
  StoreU16(data, at, value);
  StoreU16(data, at + 2, value >> 16);
}

// The ciphers' byte order.
constexpr uint32_t LoadU32BigEndian(ByteView data, size_t at) {
  return uint32_t{data[at]} << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
}
constexpr void StoreU32BigEndian(ByteSpan data, size_t at, uint32_t value) {
  data[at] = static_cast<uint8_t>(value >> 24);
  data[at + 1] = static_cast<uint8_t>(value >> 16);
  data[at + 2] = static_cast<uint8_t>(value >> 8);
  data[at + 3] = static_cast<uint8_t>(value);
}

// Zeroes bytes that are not read again, which a plain fill would let the compiler skip.
inline void SecretClear(ByteSpan secret) {
  for (volatile uint8_t& byte : secret) byte = 0;
}

constexpr uint32_t DivideUp(uint32_t value, uint32_t divisor) { return value / divisor + (value % divisor != 0); }
constexpr bool InRange(int64_t value, int64_t lowest, int64_t highest) { return value >= lowest && value <= highest; }

constexpr bool IsOneOf(uint32_t value, std::initializer_list<uint32_t> choices) {
  for (const uint32_t choice : choices) {
    if (value == choice) return true;
  }
  return false;
}

}  // namespace ztunit

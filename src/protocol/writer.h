#pragma once

#include <algorithm>
#include <type_traits>

#include "base/bytes.h"
#include "base/result.h"

namespace ztunit {

// Writes little-endian fields one behind the other. Numbers keep their low bits. What does not fit is dropped and
// remembered, so a run of writes needs one Check behind it.
class Writer {
 public:
  Writer() = default;
  explicit Writer(ByteSpan room) : room_(room) {}

  Writer& U8(uint32_t value) { return Put(static_cast<uint8_t>(value)); }
  Writer& U16(uint32_t value) { return Put(static_cast<uint16_t>(value)); }
  Writer& U32(uint32_t value) { return Put(value); }

  // A packed record or an array of numbers.
  template <class Record>
  requires std::has_unique_object_representations_v<Record> &&
      (!requires { typename Record::element_type; })Writer& Put(const Record& record) {
    return Bytes(RecordBytes(record));
  }

  // Packed records, one behind the other.
  template <class Record>
  requires std::has_unique_object_representations_v<Record> Writer& Items(std::span<const Record> records) {
    return Bytes(BytesAt(records.data(), records.size_bytes()));
  }

  Writer& Bytes(ByteView bytes) {
    const ByteSpan target = Take(bytes.size());
    if (!target.empty()) std::copy(bytes.begin(), bytes.end(), target.begin());
    return *this;
  }

  Writer& Fill(uint64_t size, uint8_t value) {
    const ByteSpan target = Take(size);
    std::fill(target.begin(), target.end(), value);
    return *this;
  }
  Writer& Zeros(uint64_t size) { return Fill(size, 0); }

  // A field of fixed width: longer contents are cut, shorter ones padded.
  Writer& Field(ByteView bytes, size_t width, uint8_t padding = 0) {
    const size_t size = std::min(bytes.size(), width);
    return Bytes(bytes.first(size)).Fill(width - size, padding);
  }

  // Makes the written length `length`, by cutting or by adding zeros.
  Writer& Resize(uint64_t length) {
    if (length > length_) return Zeros(length - length_);
    length_ = static_cast<uint32_t>(length);
    return *this;
  }

  // Takes in bytes that a sibling module has written behind the last field.
  Writer& Adopt(uint64_t size) {
    Take(size);
    return *this;
  }

  size_t Room() const { return room_.size() - length_; }
  uint32_t Length() const { return length_; }
  ByteSpan Written() const { return room_.first(length_); }
  Result Check() const { return overflow_ ? UNIT_E_SIZE : Success; }

 private:
  ByteSpan Take(uint64_t size) {
    if (size > Room()) {
      overflow_ = true;
      return {};
    }
    const ByteSpan target = room_.subspan(length_, static_cast<size_t>(size));
    length_ += static_cast<uint32_t>(size);
    return target;
  }

  ByteSpan room_;
  uint32_t length_ = 0;
  bool overflow_ = false;
};

}  // namespace ztunit

#pragma once

#include <algorithm>
#include <type_traits>

#include "base/bytes.h"
#include "base/result.h"

namespace ztunit {

// Reads little-endian fields from bytes that nobody vouches for: a reply, a controller's file, a host's image. A read
// beyond the end yields zeros or an empty view and is remembered, so a run of reads needs one Check behind it.
class Reader {
 public:
  explicit Reader(ByteView data, uint64_t position = 0) : data_(data) { At(position); }

  // Moves to a position counted from the start of the data; for a reply, that is its main code.
  Reader& At(uint64_t position) {
    overrun_ |= position > data_.size();
    position_ = static_cast<size_t>(std::min<uint64_t>(position, data_.size()));
    return *this;
  }
  Reader& Skip(uint64_t size) {
    Bytes(size);
    return *this;
  }

  uint8_t U8() { return Get<uint8_t>(); }
  uint16_t U16() { return Get<uint16_t>(); }
  uint32_t U32() { return Get<uint32_t>(); }

  // A number, an array of numbers or a packed record.
  template <class Record>
  requires std::is_trivially_copyable_v<Record> Record Get() {
    Record record{};
    CopyTo(RecordBytes(record));
    return record;
  }

  // A view of a reply lasts until the unit's next request.
  ByteView Bytes(uint64_t size) {
    if (size > Remaining()) {
      overrun_ = true;
      return {};
    }
    const ByteView bytes = data_.subspan(position_, static_cast<size_t>(size));
    position_ += bytes.size();
    return bytes;
  }
  ByteView Rest() { return Bytes(Remaining()); }

  // Fills `target` whole, or leaves it alone when this or an earlier read went beyond the end. Answers as Check.
  Result CopyTo(ByteSpan target) {
    const ByteView bytes = Bytes(target.size());
    if (!overrun_) std::copy(bytes.begin(), bytes.end(), target.begin());
    return Check();
  }

  // Reads fields in turn, each as wide as its variable, and stores all of them or none. Answers as Check.
  template <class... Records>
  Result Read(Records&... records) {
    overrun_ |= (sizeof(Records) + ...) > Remaining();
    (CopyTo(RecordBytes(records)), ...);
    return Check();
  }

  size_t Position() const { return position_; }
  size_t Size() const { return data_.size(); }
  size_t Remaining() const { return data_.size() - position_; }

  Result Check(Result failure = UNIT_E_REPLY_INVALID) const { return overrun_ ? failure : Success; }

 private:
  ByteView data_;
  size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace ztunit

#pragma once

#include <cstdint>
#include <cstring>

namespace ztunit::standin {

// Reads a packed record field by field. The module's own declarations are not used, so a slip in one of them shows.
class RecordReader {
 public:
  explicit RecordReader(const void* record) : at_(static_cast<const uint8_t*>(record)) {}

  template <class Field>
  Field Take() {
    Field field;
    std::memcpy(&field, at_, sizeof field);
    at_ += sizeof field;
    return field;
  }

  const uint8_t* Position() const { return at_; }

 private:
  const uint8_t* at_;
};

}  // namespace ztunit::standin

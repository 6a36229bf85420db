#pragma once

#include "base/bytes.h"
#include "ztunit/siblings.h"

namespace ztunit {

enum class ExtensionTag : uint8_t {
  Session = 0x02,
  UserName = 0x03,
  Password = 0x04,
  SecurityKey = 0x06,
  Alignment = 0x80,
  Crc = 0x81,
  Padding = 0x82,
  Encryption = 0x83,
};

// An entry for the HEADER module to add. It points to `record`.
template <class Record>
APFooterEntry ExtensionEntry(ExtensionTag tag, const Record& record) {
  return {static_cast<uint8_t>(tag), sizeof record, &record};
}

// The tagged entries behind the data of a request or reply: a length byte, 1, the entry count, a (tag, length) pair
// for each entry, and then their data. The third word of the command area holds their distance from itself.
class Extension {
 public:
  static constexpr size_t CountAt = 2;
  static constexpr size_t PairsAt = 3;
  static constexpr size_t PairSize = 2;

  // `area` begins with the main code and ends where the entries must end.
  explicit Extension(ByteSpan area);

  // False when the extension lies in the command's head, or any of it outside the area. It then has no entries.
  bool Valid() const { return valid_; }
  bool Present() const { return start_ != 0; }

  // Positions in the area. The end is the one that the length byte states.
  size_t Start() const { return start_; }
  size_t End() const { return start_ + 1 + length_; }
  size_t PairsEnd() const { return start_ + PairsAt + PairSize * count_; }
  size_t EntriesEnd() const { return entriesEnd_; }

  // The length byte; 0 without an extension.
  uint8_t Length() const { return length_; }

  // The data of the first entry with that tag; without one, a span with no address.
  ByteSpan Entry(ExtensionTag tag) const;

 private:
  ByteSpan area_;
  size_t start_ = 0;
  size_t entriesEnd_ = 0;
  uint8_t length_ = 0;
  uint8_t count_ = 0;
  bool valid_ = false;
};

}  // namespace ztunit

// The tagged entries behind a command's data: length, 1, count, a tag and a size for each, then their bytes.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace ztunit::standin {

struct ExtensionEntry {
  uint8_t Tag;
  ByteVector Data;
};
using Extension = std::vector<ExtensionEntry>;

constexpr uint8_t SessionTag = 0x02, AlignmentTag = 0x80, CrcTag = 0x81, PaddingTag = 0x82, EncryptionTag = 0x83;

// The word at offset 4 of a command area counts from there to the extension; 0 stands for none.
constexpr size_t ExtensionWord = 4;
inline size_t ExtensionOffset(ByteView area) { return ExtensionWord + LoadU16(area, ExtensionWord); }

// Nothing unless the area's word leads to a well-formed extension.
std::optional<Extension> ExtensionOf(ByteView area);
ByteVector ExtensionBytes(const Extension& extension);

}  // namespace ztunit::standin

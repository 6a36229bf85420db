#include "standins/common/extension.h"

#include "standins/common/link.h"

namespace ztunit::standin {

std::optional<Extension> ExtensionOf(ByteView area) {
  if (area.size() < CommandHeadSize) return std::nullopt;
  const size_t start = ExtensionOffset(area);
  if (start < CommandHeadSize || !Holds(area, start, 3) || area[start + 1] != 1) return std::nullopt;
  const ByteView bytes = area.subspan(start);
  const size_t count = bytes[2];
  size_t at = 3 + 2 * count;
  if (count == 0 || at > bytes.size()) return std::nullopt;

  Extension extension;
  for (size_t index = 0; index < count; ++index) {
    const size_t size = bytes[4 + 2 * index];
    if (!Holds(bytes, at, size)) return std::nullopt;
    extension.push_back({bytes[3 + 2 * index], ByteVector(bytes.begin() + at, bytes.begin() + at + size)});
    at += size;
  }
  // The length byte of a plain frame's security-key element counts itself.
  if (bytes[0] != at - 1 && bytes[0] != at) return std::nullopt;
  return extension;
}

ByteVector ExtensionBytes(const Extension& extension) {
  ByteVector bytes = {0, 1, static_cast<uint8_t>(extension.size())};
  for (const auto& [tag, data] : extension) {
    bytes.push_back(tag);
    bytes.push_back(static_cast<uint8_t>(data.size()));
  }
  for (const auto& [tag, data] : extension) Append(bytes, data);
  bytes[0] = static_cast<uint8_t>(bytes.size() - 1);
  return bytes;
}

}  // namespace ztunit::standin

#include "protocol/main/session/extension.h"

namespace ztunit {

Extension::Extension(ByteSpan area) : area_(area) {
  if (area.size() < DataAt) return;
  const size_t offset = LoadU16(area, OffsetAt);
  if (offset == 0) {
    valid_ = true;
    return;
  }
  start_ = OffsetAt + offset;
  if (start_ < DataAt || !Holds(area, start_, PairsAt)) return;
  const uint8_t count = area[start_] == 0 ? 0 : area[start_ + CountAt];
  if (!Holds(area, start_ + PairsAt, 2 * count)) return;
  size_t end = start_ + PairsAt + 2 * count;
  for (size_t i = 0; i < count; ++i) end += area[start_ + PairsAt + 2 * i + 1];
  if (end > area.size()) return;
  entriesEnd_ = end;
  length_ = area[start_];
  count_ = count;
  valid_ = true;
}

ByteSpan Extension::Entry(ExtensionTag tag) const {
  size_t at = PairsEnd();
  for (size_t pair = start_ + PairsAt; pair < PairsEnd(); pair += 2) {
    if (ExtensionTag{area_[pair]} == tag) return area_.subspan(at, area_[pair + 1]);
    at += area_[pair + 1];
  }
  return {};
}

}  // namespace ztunit

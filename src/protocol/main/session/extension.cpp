#include "protocol/main/session/extension.h"

#include "protocol/frame.h"

namespace ztunit {

Extension::Extension(ByteSpan area) : area_(area) {
  if (area.size() < field::Data) return;
  const size_t offset = LoadU16(area, field::Extension);
  if (offset == 0) {
    valid_ = true;
    return;
  }
  start_ = field::Extension + offset;
  if (start_ < field::Data || !Holds(area, start_, PairsAt)) return;
  const uint8_t count = area[start_] == 0 ? 0 : area[start_ + CountAt];
  if (!Holds(area, start_ + PairsAt, uint64_t{PairSize} * count)) return;
  size_t end = start_ + PairsAt + PairSize * count;
  for (size_t i = 0; i < count; ++i) end += area[start_ + PairsAt + PairSize * i + 1];
  if (end > area.size()) return;
  entriesEnd_ = end;
  length_ = area[start_];
  count_ = count;
  valid_ = true;
}

ByteSpan Extension::Entry(ExtensionTag tag) const {
  size_t at = PairsEnd();
  for (size_t pair = start_ + PairsAt; pair < PairsEnd(); pair += PairSize) {
    if (ExtensionTag{area_[pair]} == tag) return area_.subspan(at, area_[pair + 1]);
    at += area_[pair + 1];
  }
  return {};
}

}  // namespace ztunit

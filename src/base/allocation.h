#pragma once

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "base/result.h"

namespace ztunit {

// The most that is allocated on a reply's word alone: far beyond any file that the module reads for its own use.
constexpr uint32_t StatedSizeMax = 4 << 20;

// Runs a step and answers for the allocations that fail inside it.
template <class Step>
Result CatchOutOfMemory(Step step) noexcept {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return UNIT_E_OUT_OF_MEMORY;
  } catch (const std::length_error&) {
    return UNIT_E_OUT_OF_MEMORY;
  }
}

// Makes `count` zeroed items. It answers rather than throws, for the sequences that must still tell the controller to
// close or unlock something when memory runs out.
template <class Item>
Result Allocate(std::vector<Item>& items, uint64_t count) {
  if (count > items.max_size()) return UNIT_E_OUT_OF_MEMORY;
  return CatchOutOfMemory([&] {
    items.assign(static_cast<size_t>(count), Item{});
    return Success;
  });
}

// Appends `count` zeros to bytes that are said to come to `total`. Memory for all of them is taken only once a good
// part is really there.
inline Result Lengthen(std::vector<uint8_t>& bytes, size_t count, size_t total) {
  constexpr uint64_t FirstRoom = 1 << 20, Growth = 8;
  return CatchOutOfMemory([&] {
    if (count > bytes.capacity() - bytes.size()) {
      // A step that would come close to the total takes it all, so that the last move never holds it twice.
      const uint64_t step = std::max(FirstRoom, Growth * bytes.capacity());
      bytes.reserve(static_cast<size_t>(total <= 2 * step ? total : step));
    }
    bytes.resize(bytes.size() + count);
    return Success;
  });
}

}  // namespace ztunit

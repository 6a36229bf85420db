#pragma once

#include <new>
#include <stdexcept>
#include <vector>

#include "base/result.h"

namespace ztunit {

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

}  // namespace ztunit

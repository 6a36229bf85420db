#pragma once

#include <cstddef>
#include <functional>

#include "support/rig.h"

namespace ztunit::bench {

// What the module spent. The clock stops and allocations go uncounted while a sibling module runs.
struct Cost {
  double Nanoseconds = 0;
  size_t Allocations = 0;
  size_t PeakBytes = 0;  // above what it held before
};

// The operation must have run once before, so that the proxies know the entries it uses.
Cost Measure(test::Rig& rig, const std::function<Result()>& operation);

// Of the whole process.
size_t HeapBytes();

}  // namespace ztunit::bench

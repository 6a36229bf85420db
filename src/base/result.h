#pragma once

#include "ztunit/results.h"
#include "ztunit/types.h"

namespace ztunit {

using Result = ZtResult;
constexpr Result Success = 0;

// The result of a sequence whose later steps run whatever the earlier ones answered.
constexpr Result FirstFailure(Result first, Result second) { return first != Success ? first : second; }

}  // namespace ztunit

// Returns a step's failure to the caller.
#define ZT_TRY(...)                                                                 \
  do {                                                                              \
    if (const ::ztunit::Result ztStepFailure = (__VA_ARGS__)) return ztStepFailure; \
  } while (false)

#pragma once

#include "unit/operation_macros.h"
#include "ztunit/ztunit.h"

// What the host's opaque pointer points to: one virtual method per exported operation. Each answers
// UNIT_E_NOT_SUPPORTED here, so a route supports exactly what its chain of classes overrides.
struct ZtUnit {
  ZtUnit() = default;
  ZtUnit(const ZtUnit&) = delete;
  ZtUnit& operator=(const ZtUnit&) = delete;
  virtual ~ZtUnit();

#define ZT_OPERATION(Name, count) virtual ztunit::signature::MethodOf<decltype(::Name)> Name;
#include "unit/operations.def"
#undef ZT_OPERATION
};

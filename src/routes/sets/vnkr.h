#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a redundant pair.
template <class Base>
class VnKROperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a VnZ controller.
template <class Base>
class VnZOperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a T-series controller.
template <class Base>
class TnOperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a motion controller.
template <class Base>
class MotionOperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

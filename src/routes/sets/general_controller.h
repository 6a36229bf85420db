#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a general controller.
template <class Base>
class GeneralControllerOperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

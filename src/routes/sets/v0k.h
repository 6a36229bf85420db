#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a V0K controller.
template <class Base>
class V0KOperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a TFU1 station.
template <class Base>
class TFU1OperationSet : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

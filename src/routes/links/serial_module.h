#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// A serial line to a communication module.
template <class Base>
class SerialModuleLink : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

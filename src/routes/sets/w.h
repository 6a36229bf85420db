#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Ethernet routes that enter at a W-series station, which takes the long form of the remote password.
template <class Base>
class WRouteSet : public Base {
 public:
  using Base::Base;
  Result RemotePasswordRelease(uint8_t& sequence) override {
    return this->PortProxy.RemotePassword32Release(&sequence);
  }
};

}  // namespace ztunit

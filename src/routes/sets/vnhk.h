#pragma once

#include "protocol/families/open_initial.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/encryption.h"
#include "protocol/open_parameter.h"

namespace ztunit {

// The forms of a VnHK controller, which two routes to a T-series controller take without the rest of the set.
template <class Base>
class VnHKForms : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(OpenInitial, 2, OpenInitialTn)
};

// Routes to a VnHK controller, and the base of most others.
template <class Parent, class Base = VnHKForms<Parent>>
class VnHKOperationSet : public Base {
 public:
  using Base::Base;

  Result Open(OpenParameter* parameter) override {
    ZT_TRY(Base::Open(parameter));
    return this->RequestLimitsSet();
  }

  Result RequestLimitsSet() override {
    if (TakesSmallRequests(this->PortOpenParameter)) this->Limits.OtherStationSet();
    return TrailerLimitsAdjust(*this);
  }
};

}  // namespace ztunit

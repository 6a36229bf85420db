#pragma once

#include "protocol/families/open_initial.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/security_key.h"

namespace ztunit {

// Routes to a VnZ controller.
template <class Base>
class VnZOperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(OpenInitial, 2, OpenInitialVnZ)
  ZT_FORWARD(AuthenticationSecurityKey, 2, SecurityKeyAuthentication)
};

}  // namespace ztunit

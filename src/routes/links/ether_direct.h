#pragma once

#include "routes/links/ether_cpu_port.h"

namespace ztunit {

// A controller on the computer's own Ethernet port, reached by broadcast.
template <class Base>
class EtherDirectLink : public Base {
 public:
  using Base::Base;
};

}  // namespace ztunit

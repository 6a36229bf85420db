#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Ethernet to a relaying device.
template <class Base>
class EtherHmiLink : public Base {
 public:
  explicit EtherHmiLink(const Proxies& proxies) : Base(proxies) { this->ReceiveSizeMax = 4096; }
};

}  // namespace ztunit

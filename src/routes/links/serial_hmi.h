#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// A serial line to a relaying device.
template <class Base>
class SerialHmiLink : public Base {
 public:
  explicit SerialHmiLink(const Proxies& proxies) : Base(proxies) { this->HmiReceiveSizeMax = 4096; }
};

}  // namespace ztunit

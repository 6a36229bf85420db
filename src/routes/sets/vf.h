#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a VF controller.
template <class Base>
class VFOperationSet : public Base {
 public:
  explicit VFOperationSet(const Proxies& proxies) : Base(proxies) { this->Support.MonitorPointMax = 0; }
};

using ZTCommunicationUNITSerialPlcVF = VFOperationSet<MainUnit>;

}  // namespace ztunit

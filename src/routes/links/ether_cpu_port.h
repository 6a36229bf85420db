#pragma once

#include "routes/links/ether_module.h"

namespace ztunit {

// Ethernet to the controller's own port.
class ZTCommunicationUNITEtherPlcVnHKToVn : public ZTCommunicationUNITEtherVEU1Vn {
 public:
  explicit ZTCommunicationUNITEtherPlcVnHKToVn(const Proxies& proxies) : ZTCommunicationUNITEtherVEU1Vn(proxies) {
    SeriesCode2 = 0x57;
  }
};

// The same, with the model tests of a T-series station.
class ZTCommunicationUNITEtherPlcTnToVn : public ZTCommunicationUNITEtherPlcVnHKToVn {
 public:
  using ZTCommunicationUNITEtherPlcVnHKToVn::ZTCommunicationUNITEtherPlcVnHKToVn;
};

}  // namespace ztunit

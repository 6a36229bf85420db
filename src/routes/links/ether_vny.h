#pragma once

#include "protocol/compat/compat_unit.h"

namespace ztunit {

// Ethernet to a VnY controller.
class ZTCommunicationUNITEtherVEU1VnToVnY : public CompatUnit {
 public:
  explicit ZTCommunicationUNITEtherVEU1VnToVnY(const Proxies& proxies) : CompatUnit(proxies) { ReceiveSizeMax = 1024; }
};

class ZTCommunicationUNITEtherPlcTnToVnY : public ZTCommunicationUNITEtherVEU1VnToVnY {
 public:
  using ZTCommunicationUNITEtherVEU1VnToVnY::ZTCommunicationUNITEtherVEU1VnToVnY;
};

class ZTCommunicationUNITEtherDirectPlcTnToVnY : public ZTCommunicationUNITEtherPlcTnToVnY {
 public:
  using ZTCommunicationUNITEtherPlcTnToVnY::ZTCommunicationUNITEtherPlcTnToVnY;
};

}  // namespace ztunit

#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Ethernet through an Ethernet module, and the ground that the other Ethernet links stand on.
class ZTCommunicationUNITEtherVEU1Vn : public MainUnit {
 public:
  explicit ZTCommunicationUNITEtherVEU1Vn(const Proxies& proxies) : MainUnit(proxies) { ReceiveSizeMax = 1996; }

  uint8_t EtherSerial2 = 0;
  uint8_t SeriesCode2 = 0x51;
};

}  // namespace ztunit

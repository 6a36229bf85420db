#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// A controller-network board.
class ZTCommunicationUNITXnetVn : public MainUnit {
 public:
  explicit ZTCommunicationUNITXnetVn(const Proxies& proxies) : MainUnit(proxies) {
    Limits.OtherStationSet();
    Limits.FileListCountMax = 30;
  }
};

class ZTCommunicationUNITXnetpVn : public ZTCommunicationUNITXnetVn {
 public:
  explicit ZTCommunicationUNITXnetpVn(const Proxies& proxies) : ZTCommunicationUNITXnetVn(proxies) {
    Limits.ProgramInfoCountMax = 87;
    Limits.ByteCountMax = 1920;
    Limits.WordCountMax = 960;
  }
};

class ZTCommunicationUNITXnetkVn : public ZTCommunicationUNITXnetpVn {
 public:
  using ZTCommunicationUNITXnetpVn::ZTCommunicationUNITXnetpVn;
};

}  // namespace ztunit

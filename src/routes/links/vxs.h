#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// A board that reaches its own station only.
class ZTCommunicationUNITVxs : public MainUnit {
 public:
  explicit ZTCommunicationUNITVxs(const Proxies& proxies) : MainUnit(proxies) {
    Limits.FileListCountMax = 30;
    Limits.FileInfoCountMax = 15;
  }
};

}  // namespace ztunit

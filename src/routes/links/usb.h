#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// USB to the CPU.
class ZTCommunicationUNITUsbPlcVn : public MainUnit {
 public:
  using MainUnit::MainUnit;
};

class ZTCommunicationUNITUsbPlcTnToVn : public MainUnit {
 public:
  using MainUnit::MainUnit;
};

}  // namespace ztunit

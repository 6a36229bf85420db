#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a VRU1 station.
template <class Base>
class VRU1OperationSet : public Base {
 public:
  using Base::Base;
};

using ZTCommunicationUNITSerialPlcVRU1 = VRU1OperationSet<MainUnit>;

}  // namespace ztunit

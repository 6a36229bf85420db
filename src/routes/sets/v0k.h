#pragma once

#include "protocol/families/programs/run_writes.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// Routes to a V0K controller.
template <class Base>
class V0KOperationSet : public Base {
 public:
  using Base::Base;

  // Programs
  ZT_FORWARD(DriveFileWrite, 4, DriveFileWriteV0K)
  ZT_FORWARD(DriveFileWrite2, 5, DriveFileWrite2V0K)
};

}  // namespace ztunit

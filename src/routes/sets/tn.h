#pragma once

#include "protocol/families/buffer_memory.h"
#include "protocol/families/option_units.h"
#include "protocol/families/programs/files.h"
#include "protocol/main/main_unit.h"
#include "routes/sets/tn_files.h"

namespace ztunit {

// Routes to a T-series controller.
template <class Parent, class Base = TnFileForms<Parent>>
class TnOperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(OptionUnitInformationRead, 2, OptionUnitInformationReadTn)
  ZT_FORWARD(SpecialUnitDataRead, 4, SpecialUnitDataReadTn)
  ZT_FORWARD(SpecialUnitDataWrite, 4, SpecialUnitDataWriteTn)

  // Programs
  ZT_FORWARD(ProgramFileRead, 4, ProgramFileReadTn)
};

}  // namespace ztunit

#pragma once

#include "protocol/families/information.h"
#include "protocol/families/open_initial.h"
#include "protocol/families/programs/files.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/security_key.h"
#include "routes/sets/tn_files.h"

namespace ztunit {

// Routes to a VnZ controller.
template <class Parent, class Base = TnFileForms<Parent>>
class VnZOperationSet : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(OpenInitial, 2, OpenInitialVnZ)
  ZT_FORWARD(ExtSRAMInformationRead, 3, ExtSRAMInformationReadVnZ)
  ZT_FORWARD(AuthenticationSecurityKey, 2, SecurityKeyAuthentication)

  ZT_FORWARD(FileRead, 5, FileReadVnZ)
  ZT_FORWARD(FileRead2, 5, FileRead2VnZ)
  ZT_FORWARD(FileWrite, 5, FileWriteVnZ)
  ZT_FORWARD(FilePartsWrite, 6, FilePartsWriteVnZ)
  ZT_FORWARD(CommonHeaderWrite, 5, CommonHeaderWriteVnZ)
  ZT_FORWARD(DirectoryDelete, 2, DirectoryDeleteVnZ)
  ZT_FORWARD(DirectoryDeleteCancel, 0, DirectoryDeleteCancelVnZ)
  ZT_FORWARD(DirectoryDeleteFlagSet, 1, DirectoryDeleteFlagSetVnZ)
  ZT_FORWARD(ProgramFileRead, 4, ProgramFileReadVnZ)
  ZT_FORWARD(ProgramFileWriteSequence, 4, ProgramFileWriteSequenceVnZ)
};

}  // namespace ztunit

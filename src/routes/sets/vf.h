#pragma once

#include "protocol/families/vf/access_footer.h"
#include "protocol/families/vf/controller.h"
#include "protocol/families/vf/files.h"
#include "protocol/families/vf/run_writes.h"
#include "protocol/main/main_unit.h"
#include "routes/sets/ccief.h"

namespace ztunit {

// Routes to a VF controller. Their links are in routes/links/vf.h.
template <class Parent, class Base = CCIEFForms<Parent>>
class VFOperationSet : public Base {
 public:
  explicit VFOperationSet(const Proxies& proxies) : Base(proxies) { this->Support.MonitorPointMax = 0; }

  // The access footer
  ZT_FORWARD(LoginUserNameSet, 2, LoginUserNameSetVF)
  ZT_FORWARD(FileWriteSemaphoreSet, 2, FileWriteSemaphoreSetVF)
  ZT_FORWARD(FileWriteSemaphoreStart, 2, FileWriteSemaphoreStartVF)
  ZT_FORWARD(FileWriteSemaphoreEnd, 0, FileWriteSemaphoreEndVF)
  ZT_FORWARD(CPUAccessPasswordSet, 2, CPUAccessPasswordSetVF)
  ZT_FORWARD(CPUAccessPasswordRegist, 2, CPUAccessPasswordRegistVF)
  ZT_FORWARD(CPUAccessPasswordRead, 2, CPUAccessPasswordReadVF)

  // The controller
  ZT_FORWARD(VFRunModeRead, 1, VFRunModeReadVF)
  ZT_FORWARD(VFRunModeChange, 1, VFRunModeChangeVF)
  ZT_FORWARD(VFCpuInitial, 1, VFCpuInitialVF)
  ZT_FORWARD(RemoteResetStatusRead, 1, RemoteResetStatusReadVF)
  ZT_FORWARD(ROMMarking, 0, ROMMarkingVF)
  ZT_FORWARD(ROMMarkingStatusRead, 1, ROMMarkingStatusReadVF)
  ZT_FORWARD(ROMMakeInformationRead, 2, ROMMakeInformationReadVF)
  ZT_FORWARD(ROMMakeInformationWrite, 2, ROMMakeInformationWriteVF)
  ZT_FORWARD(SystemLogDataRead, 3, SystemLogDataReadVF)
  ZT_FORWARD(ParameterActivate, 0, ParameterActivateVF)

  // Files
  ZT_FORWARD(FileRead, 5, FileReadVF)
  ZT_FORWARD(FileRead2, 5, FileRead2VF)
  ZT_FORWARD(FileWrite, 5, FileWriteVF)
  ZT_FORWARD(CommonHeaderWrite, 5, CommonHeaderWriteVF)
  ZT_FORWARD(FilePartsWrite, 6, FilePartsWriteVF)
  ZT_FORWARD(FileCRCRead, 4, FileCRCReadVF)
  ZT_FORWARD(FileFormat2, 3, FileFormat2VF)
  ZT_UNSUPPORTED(RunFileWrite, 5)

  // Programs
  ZT_FORWARD(ProgramFileRead, 4, ProgramFileReadVF)
  ZT_FORWARD(ProgramFileWriteSequence, 4, ProgramFileWriteSequenceVF)
  ZT_FORWARD(DriveFileWrite, 4, DriveFileWriteVF)
  ZT_FORWARD(ProgramRunSizeRead, 3, ProgramRunSizeReadVF)
  ZT_FORWARD(ProgramRunWriteVF, 17, ProgramRunWriteVFVF)
  ZT_FORWARD(ProgramRandomRunWriteVF, 6, ProgramRandomRunWriteVFVF)
  ZT_FORWARD(ProgramBlockRunWriteVF, 11, ProgramBlockRunWriteVFVF)
};

}  // namespace ztunit

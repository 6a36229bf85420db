#ifndef ZTUNIT_VF_H
#define ZTUNIT_VF_H

#include "ztunit/types.h"

ZT_API ZtResult LoginUserNameSet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult FileWriteSemaphoreSet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CPUAccessPasswordSet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SystemLogDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult VFCpuInitial(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteResetStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ROMMakeInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ROMMakeInformationWrite(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ProgramRunWriteVF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11,
                                  uint32_t a12, uint32_t a13, uint32_t a14, uint32_t a15, uint32_t a16, uint32_t a17);
ZT_API ZtResult ProgramRandomRunWriteVF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                        uint32_t a6);
ZT_API ZtResult ProgramBlockRunWriteVF(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                       uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11);
ZT_API ZtResult FileWriteSemaphoreStart(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult FileWriteSemaphoreEnd(ZtUnit* unit);
ZT_API ZtResult VFRunModeRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult VFRunModeChange(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult CPUAccessPasswordRegist(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult CPUAccessPasswordRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ROMMarking(ZtUnit* unit);
ZT_API ZtResult ROMMarkingStatusRead(ZtUnit* unit, uint32_t a1);

#endif

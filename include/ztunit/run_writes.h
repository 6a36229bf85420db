#ifndef ZTUNIT_RUN_WRITES_H
#define ZTUNIT_RUN_WRITES_H

#include "ztunit/types.h"

ZT_API ZtResult ProgramRunWrite3(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                 uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11,
                                 uint32_t a12, uint32_t a13);
ZT_API ZtResult ProgramRunWrite2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                 uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10);
ZT_API ZtResult ProgramRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9);
ZT_API ZtResult SfcProgramRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                   uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10);
ZT_API ZtResult SfcProgramRunWriteEx(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                     uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11,
                                     uint32_t a12, uint32_t a13, uint32_t a14);
ZT_API ZtResult ProgramRandomRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramRandomRunWriteKM(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult MiconProgramRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                     uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9);
ZT_API ZtResult ProgramBlockRunWrite2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                      uint32_t a6, uint32_t a7);
ZT_API ZtResult ProgramBlockRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramRunWriteSignal(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                      uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11,
                                      uint32_t a12, uint32_t a13, uint32_t a14, uint32_t a15, uint32_t a16,
                                      uint32_t a17);
ZT_API ZtResult SfcProgramRunWriteExSignal(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9,
                                           uint32_t a10, uint32_t a11, uint32_t a12, uint32_t a13, uint32_t a14,
                                           uint32_t a15, uint32_t a16, uint32_t a17, uint32_t a18);
ZT_API ZtResult ProgramBlockRunWriteSignal(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9,
                                           uint32_t a10, uint32_t a11);
ZT_API ZtResult SfcBlockRunWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                 uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10, uint32_t a11);

#endif

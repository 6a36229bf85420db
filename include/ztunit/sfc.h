#ifndef ZTUNIT_SFC_H
#define ZTUNIT_SFC_H

#include "ztunit/types.h"

ZT_API ZtResult SfcBlockRun(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SfcStepRun(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcOneStepRun(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcBlockEnd(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SfcStepEnd(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcStepReset(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcBlockBreakRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcStepBreakRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcDebugStatusRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                   uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult SfcBlockRunKM(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SfcBlockEndKM(ZtUnit* unit, uint32_t a1, uint32_t a2);

#endif

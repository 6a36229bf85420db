/* Debugging an SFC program. Blocks are 0 to 319, steps 0 to 511. */
#ifndef ZTUNIT_SFC_H
#define ZTUNIT_SFC_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct SfcStepBreak {
  uint16_t Block;
  uint16_t Step;
  uint16_t PassCount; /* 1 to 255 */
} SfcStepBreak;
ZT_PIN_SIZE(SfcStepBreak, 6);

#pragma pack(pop)

/* Start and end a block; `mode` is 1 or 3. SfcBlockRun takes 65535 for all blocks. */
ZT_API ZtResult SfcBlockRun(ZtUnit* unit, int32_t block, uint32_t mode);
ZT_API ZtResult SfcBlockEnd(ZtUnit* unit, int32_t block, uint32_t mode);

/* Run from a step, run that step alone, end it and reset it; `mode` is 1 or 3. */
ZT_API ZtResult SfcStepRun(ZtUnit* unit, int32_t block, int32_t step, uint32_t mode);
ZT_API ZtResult SfcOneStepRun(ZtUnit* unit, int32_t block, int32_t step, uint32_t mode);
ZT_API ZtResult SfcStepEnd(ZtUnit* unit, int32_t block, int32_t step, uint32_t mode);
ZT_API ZtResult SfcStepReset(ZtUnit* unit, int32_t block, int32_t step, uint32_t mode);

/* Register 0 to 64 break points; `mode` is 0 to 3. */
ZT_API ZtResult SfcBlockBreakRegist(ZtUnit* unit, uint32_t mode, int32_t count, const uint16_t* blocks);
ZT_API ZtResult SfcStepBreakRegist(ZtUnit* unit, uint32_t mode, int32_t count, const SfcStepBreak* breaks);

/* Reads the debug items whose bits (0 to 6) are set in `select`. They take up to 130, 321, 3, 3, 3, 5 and 3 words. */
ZT_API ZtResult SfcDebugStatusRead(ZtUnit* unit, uint32_t select, void* item0, void* item1, void* item2, void* item3,
                                   void* item4, void* item5, void* item6);

/* No route serves these. */
ZT_API ZtResult SfcBlockRunKM(ZtUnit* unit, uintptr_t, uintptr_t);
ZT_API ZtResult SfcBlockEndKM(ZtUnit* unit, uintptr_t, uintptr_t);

#endif

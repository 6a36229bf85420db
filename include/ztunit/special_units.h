#ifndef ZTUNIT_SPECIAL_UNITS_H
#define ZTUNIT_SPECIAL_UNITS_H

#include "ztunit/types.h"

ZT_API ZtResult IntelligentUnitErrorLogCountRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult IntelligentUnitErrorLogDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult IntelligentUnitErrorLogDataClear(ZtUnit* unit);
ZT_API ZtResult SpecialUnitDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SpecialUnitDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SpecialUnitDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5, uint32_t a6);

#endif

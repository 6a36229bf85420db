#ifndef ZTUNIT_SPECIAL_UNITS_H
#define ZTUNIT_SPECIAL_UNITS_H

#include "ztunit/types.h"

ZT_API ZtResult IntelligentUnitErrorLogCountRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult IntelligentUnitErrorLogDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                                uint32_t a5, uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult IntelligentUnitErrorLogDataClear(ZtUnit* unit);

/* The buffer memory of an intelligent unit or of a CPU (0x3E0 to 0x3E3), from an even byte address. */
ZT_API ZtResult SpecialUnitDataRead(ZtUnit* unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer);
ZT_API ZtResult SpecialUnitDataWrite(ZtUnit* unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data);

ZT_API ZtResult SpecialUnitDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5, uint32_t a6);

#endif

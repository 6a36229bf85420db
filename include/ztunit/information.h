#ifndef ZTUNIT_INFORMATION_H
#define ZTUNIT_INFORMATION_H

#include "ztunit/types.h"

ZT_API ZtResult ErrorInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult StatusInformationRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SystemDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                               uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult CardInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult CardInformationEXRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SystemConstructionRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UnitInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SystemStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UnitStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult MultipleCpuInformationRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SupportFunctionRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult PowerUnitInformationRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult InstantaneousPowerFailureCountRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult UnitCreation2Read(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

/* Reads a count word and 48 words per option unit. `size` is the room in bytes, and then the bytes read; with a null
   buffer, the bytes needed. */
ZT_API ZtResult OptionUnitInformationRead(ZtUnit* unit, int32_t* size, void* buffer);

ZT_API ZtResult ExtSRAMInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ProductNumberInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

#endif

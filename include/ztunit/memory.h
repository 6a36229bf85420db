#ifndef ZTUNIT_MEMORY_H
#define ZTUNIT_MEMORY_H

#include "ztunit/types.h"

ZT_API ZtResult WorkDeviceRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult WorkDeviceWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult WorkDeviceRead2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult MemoryRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult MemoryWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult InternalMemoryRandomRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult InternalMemoryRandomWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);

#endif

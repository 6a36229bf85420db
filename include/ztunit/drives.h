#ifndef ZTUNIT_DRIVES_H
#define ZTUNIT_DRIVES_H

#include "ztunit/types.h"

ZT_API ZtResult TransmitROM(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult DriveArrange(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult FileFormat2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult FileFormat(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DriveInformationRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult BinaryRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult BinaryWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DriveErase(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult DriveInformationLargeSizeRead(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DriveCapacityInformationGet(ZtUnit* unit, uint32_t a1, uint32_t a2);

#endif

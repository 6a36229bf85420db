#ifndef ZTUNIT_DEVICES_H
#define ZTUNIT_DEVICES_H

#include "ztunit/types.h"

ZT_API ZtResult DeviceRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceMemoryRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceMemoryWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DeviceRandomRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                 uint32_t a6);
ZT_API ZtResult DeviceRandomRead192(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                    uint32_t a6);
ZT_API ZtResult DeviceRandomWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BitDeviceON(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult BitDeviceOFF(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult DeviceAllClear(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DeviceCheck(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult DeviceSizeCheck(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DeviceRandomReadNoChk(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                      uint32_t a6);
ZT_API ZtResult DeviceRandomWriteNoChk(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DeviceReadBlocks(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DeviceWriteBlocks(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DeviceReadEX(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceWriteEX(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceCheckEX(ZtUnit* unit, uint32_t a1);

#endif

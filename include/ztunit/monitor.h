#ifndef ZTUNIT_MONITOR_H
#define ZTUNIT_MONITOR_H

#include "ztunit/types.h"

ZT_API ZtResult DeviceMonitorRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult DeviceMonitorRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SfcActiveBlockRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult SfcActiveStepRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6);
ZT_API ZtResult DeviceMonitorRegistMaxGet(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult XYDeviceONOFFRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult XYDeviceONOFFStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RealTimeMonRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                  uint32_t a6, uint32_t a7);
ZT_API ZtResult RealTimeMonRun(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RealTimeMonGetBufferSize(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RandomReadConditionRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                          uint32_t a6, uint32_t a7, uint32_t a8, uint32_t a9, uint32_t a10);
ZT_API ZtResult DeviceOperationRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult DeviceOperationStatusRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);

#endif

#ifndef ZTUNIT_RELAY_H
#define ZTUNIT_RELAY_H

#include "ztunit/types.h"

ZT_API ZtResult MotionDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult GeneralControllerDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SetRequestType(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult SLMPDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult SLMPRelayDataSendReceive(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                         uint32_t a6, uint32_t a7, uint32_t a8);
ZT_API ZtResult GeneralControllerDataSendReceive2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SetApplicationType(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult GeneralControllerBroadCastConnect(ZtUnit* unit);
ZT_API ZtResult GeneralControllerBroadCastDisconnect(ZtUnit* unit);

#endif

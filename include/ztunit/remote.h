#ifndef ZTUNIT_REMOTE_H
#define ZTUNIT_REMOTE_H

#include "ztunit/types.h"

ZT_API ZtResult ClockDataRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ClockDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult BreakdownHistoryRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult BreakdownHistoryClear(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult ClockDataWrite2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RemoteOfflineTestStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteOfflineTestRegist(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult RemoteRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteStop(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemotePause(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteReset(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteStepRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteLatchClear(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteProgramRun2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult RemoteProgramRun(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RemoteProgramStop(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult RemoteSystemReset(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteRun2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteStop2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemotePause2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteReset2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteLatchClear2(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult RemoteSystemReset2(ZtUnit* unit, uint32_t a1);

#endif

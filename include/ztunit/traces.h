#ifndef ZTUNIT_TRACES_H
#define ZTUNIT_TRACES_H

#include "ztunit/types.h"

ZT_API ZtResult SamplingTraceDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SamplingTraceDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult StatusLatchTraceDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult StatusLatchTraceDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramTraceDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramTraceDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SfcTraceDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SfcTraceDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SamplingTraceRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult StatusLatchTraceRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ProgramTraceRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SfcTraceRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SamplingTraceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult StatusLatchTraceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult ProgramTraceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SfcTraceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult SamplingTraceResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult StatusLatchTraceResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult ProgramTraceResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SfcTraceResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult SamplingTraceStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult StatusLatchTraceStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult ProgramTraceStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SfcTraceStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TracePatternGet(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult SamplingTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult StatusLatchTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult ProgramTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult TraceDataRead2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult TraceDataRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult TraceDataWrite2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult TraceDataWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult TraceResultRead2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult TraceResultRead(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult TraceStatusRead(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TraceRegist2(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);
ZT_API ZtResult TraceRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3);
ZT_API ZtResult TraceRun(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult TraceTriggerON(ZtUnit* unit);

#endif

/* Traces, which the controller records into a file: write the settings, register the file, run, trigger, poll the
 * status, read the result. Drives are 0 to 4, and each operation puts its own extension on the name.
 *
 * VnY controllers have the four named families; the others have Trace... and SfcTrace... The forms that end in 2
 * first take the kind of trace: 0 sampling, 1 status latch. */
#ifndef ZTUNIT_TRACES_H
#define ZTUNIT_TRACES_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct TraceStatus {
  uint32_t Size; /* always 16 */
  uint32_t State;
  uint32_t Value1; /* two words behind the settings in the registered file; 0 for SFC and status-latch traces */
  uint32_t Value2;
} TraceStatus;
ZT_PIN_SIZE(TraceStatus, 16);

#pragma pack(pop)

/* Writes the settings, into a file with room for the records that they ask for. */
ZT_API ZtResult SamplingTraceDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* image);
ZT_API ZtResult StatusLatchTraceDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size,
                                          const void* image);
ZT_API ZtResult ProgramTraceDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* image);
ZT_API ZtResult SfcTraceDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* image);
ZT_API ZtResult TraceDataWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* image);
ZT_API ZtResult TraceDataWrite2(ZtUnit* unit, uint32_t kind, uint32_t drive, const char* name, int32_t size,
                                const void* image);

/* Reads the settings back. A null buffer only asks for `size`, in bytes. */
ZT_API ZtResult SamplingTraceDataRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult StatusLatchTraceDataRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult ProgramTraceDataRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult SfcTraceDataRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult TraceDataRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult TraceDataRead2(ZtUnit* unit, uint32_t kind, uint32_t drive, const char* name, uint32_t* size,
                               void* buffer);

/* Modes 1 and 3 register the file; 0 and 2 send only the mode. */
ZT_API ZtResult SamplingTraceRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name);
ZT_API ZtResult StatusLatchTraceRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name);
ZT_API ZtResult ProgramTraceRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name);
ZT_API ZtResult SfcTraceRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name);
ZT_API ZtResult TraceRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, const char* name);
ZT_API ZtResult TraceRegist2(ZtUnit* unit, uint32_t kind, uint32_t mode, uint32_t drive, const char* name);

/* 1 starts, 0 stops. */
ZT_API ZtResult SamplingTraceRun(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult ProgramTraceRun(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult SfcTraceRun(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult TraceRun(ZtUnit* unit, uint32_t mode);

ZT_API ZtResult SamplingTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult StatusLatchTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult ProgramTraceTriggerON(ZtUnit* unit);
ZT_API ZtResult TraceTriggerON(ZtUnit* unit);

ZT_API ZtResult SamplingTraceStatusRead(ZtUnit* unit, TraceStatus* status);
ZT_API ZtResult StatusLatchTraceStatusRead(ZtUnit* unit, TraceStatus* status);
ZT_API ZtResult ProgramTraceStatusRead(ZtUnit* unit, TraceStatus* status);
ZT_API ZtResult SfcTraceStatusRead(ZtUnit* unit, TraceStatus* status);
ZT_API ZtResult TraceStatusRead(ZtUnit* unit, TraceStatus* status);

/* Reads the whole file, as FileRead does. */
ZT_API ZtResult SamplingTraceResultRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult StatusLatchTraceResultRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size,
                                           void* buffer);
ZT_API ZtResult ProgramTraceResultRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult SfcTraceResultRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult TraceResultRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
ZT_API ZtResult TraceResultRead2(ZtUnit* unit, uint32_t kind, uint32_t drive, const char* name, uint32_t* size,
                                 void* buffer);

/* No route serves these. */
ZT_API ZtResult StatusLatchTraceRun(ZtUnit* unit, uintptr_t a1);
ZT_API ZtResult TracePatternGet(ZtUnit* unit, uintptr_t a1);

#endif

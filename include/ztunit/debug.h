/* Measurements and trial runs that the controller carries out by itself once they are registered.
 *
 * A registration's mode is 0 to 3. In modes 1 and 3 it carries its other arguments; in 0 and 2 they are not read.
 * Programs lie on drive 0. Sizes are in bytes, and a null buffer only asks for the size. */
#ifndef ZTUNIT_DEBUG_H
#define ZTUNIT_DEBUG_H

#include "ztunit/program_step.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct PartsRunStatus {
  uint32_t Format; /* always 4 */
  uint32_t State;
  uint32_t Value;
  char ProgramName[12]; /* without a terminator when it fills the field */
  uint32_t Step;        /* 0xFFFFFFFF unless the state is 255 */
  uint32_t Reserved;
} PartsRunStatus;
ZT_PIN_SIZE(PartsRunStatus, 32);

#pragma pack(pop)

/* Releases the controller's registrations. */
ZT_API ZtResult RegistRelease(ZtUnit* unit);

/* Measures the time from one position of a program up to and including another. */
ZT_API ZtResult ScanTimeRegist(ZtUnit* unit, uint32_t mode, const char* program, const ProgramStepRecord* start,
                               const ProgramStepRecord* end);

/* The measurement as 18 bytes: one 16-bit value and four of 32 bits. */
ZT_API ZtResult ScanTimeDataRead(ZtUnit* unit, uint32_t* size, void* buffer);

/* The measurement's state and the same five values, one by one; all 0 after a failure. */
ZT_API ZtResult ScanTimeDataDetailRead(ZtUnit* unit, uint32_t* state, uint32_t* value1, uint32_t* value2,
                                       uint32_t* value3, uint32_t* value4, uint32_t* value5);

/* The list of programs: a head of 13 words, whose last is the count, and 14 words for each. */
ZT_API ZtResult ProgramListRegist(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult ProgramListDataRead(ZtUnit* unit, uint32_t* size, void* buffer);

/* The list of interrupt programs: 53 words. */
ZT_API ZtResult IntProgramListRegist(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult IntProgramListDataRead(ZtUnit* unit, uint32_t* size, void* buffer);

ZT_API ZtResult ProgramMonitorRegist(ZtUnit* unit, uint32_t mode, const char* program);

/* `option` is 0 to 3 and `selector` 0 to 2; only selector 2 names a file, `name`.VDS. */
ZT_API ZtResult SimulationRegist(ZtUnit* unit, uint32_t mode, int32_t option, int32_t selector, uint32_t drive,
                                 const char* name);

/* Runs a part of a program, which a record of 92 bytes describes. PartsRun takes 0 or 1. */
ZT_API ZtResult PartsRegist(ZtUnit* unit, uint32_t mode, const char* program, const void* record);
ZT_API ZtResult PartsRun(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult PartsRunStatusRead(ZtUnit* unit, PartsRunStatus* status);

/* Skips 1 to 8 ranges of a program, 8 bytes each. */
ZT_API ZtResult SkipRunRegist(ZtUnit* unit, uint32_t mode, const char* program, int32_t count, const void* ranges);

/* No route serves these. */
ZT_API ZtResult StepRun(ZtUnit* unit, uintptr_t a1, uintptr_t a2);
ZT_API ZtResult StepRunStatusRead(ZtUnit* unit, uintptr_t a1);
ZT_API ZtResult BreakPointRegist(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4);
ZT_API ZtResult BreakPointRead(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3);
ZT_API ZtResult BreakDeviceRegist(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5);
ZT_API ZtResult BreakDeviceRead(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4);
ZT_API ZtResult SkipRangeRegist(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4);
ZT_API ZtResult SkipRangeRead(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3);
ZT_API ZtResult BackupDeviceMemorySim2(ZtUnit* unit, uintptr_t a1);
ZT_API ZtResult IoSystemRegist(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4, uintptr_t a5);
ZT_API ZtResult IoSystemStatusRead(ZtUnit* unit, uintptr_t a1);

#endif

/* Program files (type "VPG"), whole or by steps. A step is 4 bytes; drives are 0 to 4; names get the extension. */
#ifndef ZTUNIT_PROGRAMS_H
#define ZTUNIT_PROGRAMS_H

#include "ztunit/program_step.h"
#include "ztunit/types.h"

/* Reads the whole file (startStep 0, steps -1) or a range of steps (steps -1: to the end). `size` receives the bytes
 * delivered; with a null buffer, the bytes needed. */
ZT_API ZtResult ProgramRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer,
                            int32_t startStep, int32_t steps);

/* Writes a whole file (startStep 0, steps -1) with room for `reserveSteps` more, or overwrites a range of steps of an
 * existing program (steps -1: size / 4). */
ZT_API ZtResult ProgramWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data,
                             int32_t startStep, int32_t steps, int32_t reserveSteps);

/* Writes a whole file; startStep must be 0 and steps -1. While the controller runs, a write to drive 0 needs mode 3
 * and answers UNIT_E_CPU_RUNNING in any other mode. */
ZT_API ZtResult ProgramWrite2(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data,
                              int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode);

/* ProgramWrite2 that, with signalMode 2 and a signalFlag other than 0, also hands a running controller `signalWords`
 * words holding `signalBits` signal states. signalMode 1 sends none. */
ZT_API ZtResult ProgramWriteSignal(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data,
                                   int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode,
                                   uint32_t signalMode, uint32_t signalWords, const void* signals, uint32_t signalFlag,
                                   uint32_t signalBits);

/* ProgramRead and ProgramWrite within the part of an SFC program that `position` addresses. */
ZT_API ZtResult SfcProgramRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer,
                               ProgramStepRecord position, int32_t steps);
ZT_API ZtResult SfcProgramWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data,
                                ProgramStepRecord position, int32_t steps, int32_t reserveSteps);

/* ProgramRead and ProgramWrite2 for an SFC program as a whole. */
ZT_API ZtResult SfcProgramReadEx(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size, void* buffer,
                                 int32_t startStep, int32_t steps);
ZT_API ZtResult SfcProgramWriteEx(ZtUnit* unit, uint32_t drive, const char* name, int32_t size, const void* data,
                                  int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode);

/* Reads the bytes that a program's steps take up. */
ZT_API ZtResult ProgramSizeRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* size);

/* Reads by how many steps a program can grow within its file. T-series and VnHK targets keep room for a trailer, so a
 * full file can answer a count that is negative as an int32_t. */
ZT_API ZtResult ProgramRunSizeRead(ZtUnit* unit, uint32_t drive, const char* name, uint32_t* freeSteps);

/* No route serves these. */
ZT_API ZtResult TCSetValueRead(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult TCSetValueWrite(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult MiconProgramRead(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult MiconProgramWrite(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult MemoryAddressGet(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t);

#endif

/* Changing a program on drive 0 while the controller runs it. A step is 4 bytes.
 *
 * A change replaces `oldSteps` steps, which the host passes as they are now, by `newSteps` steps. Its address is a
 * step number, or, with one of its two top bits set, a label that the controller converts and `base` is added to.
 *
 * mode:        1 answers the controller's refusal when the change does not fit the file; 3 enlarges the file by
 *              `enlargement` steps and tries once more.
 * noCopy:      0 afterwards copies the program to the drive from which the controller boots it; 1 does not.
 * signalMode:  2, with a signalFlag other than 0, sends `signalWords` words of signal states with the change; 1 sends
 *              none.
 *
 * A failure does not prove that the program is unchanged: a reply may have been lost, a cancel may have come too late,
 * or the stamp or the copy behind the change may have failed. Read the program back before trying again.
 */
#ifndef ZTUNIT_RUN_WRITES_H
#define ZTUNIT_RUN_WRITES_H

#include "ztunit/program_step.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

/* One of the changes that a block write makes together. */
typedef struct RunWriteBlock {
  uint16_t Kind; /* these three go to the controller as they are, and are normally 0 */
  uint16_t BlockNumber;
  uint16_t StepNumber;
  uint32_t Address;
  uint32_t Base;
  const void* OldData;
  int32_t OldSteps;
  const void* NewData;
  int32_t NewSteps;
} RunWriteBlock;
ZT_PIN_SIZE(RunWriteBlock, 30);
ZT_PIN_OFFSET(RunWriteBlock, Address, 6);
ZT_PIN_OFFSET(RunWriteBlock, OldData, 14);
ZT_PIN_OFFSET(RunWriteBlock, NewSteps, 26);

/* Describes an SFC block to the controller, which receives it as it is. */
typedef struct SfcBlockRecord {
  uint32_t Values[9];
} SfcBlockRecord;
ZT_PIN_SIZE(SfcBlockRecord, 36);

#pragma pack(pop)

/* One change of at most 512 old and 512 new steps. */
ZT_API ZtResult ProgramRunWrite3(ZtUnit* unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                 uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                                 uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                                 int32_t enlargement);

/* ProgramRunWrite3 in mode 1, without the copy. */
ZT_API ZtResult ProgramRunWrite(ZtUnit* unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                                uint32_t reserved);

/* ProgramRunWrite3 with at most 32 words of signal states. */
ZT_API ZtResult ProgramRunWriteSignal(ZtUnit* unit, uint32_t drive, const char* name, const void* oldData,
                                      uint32_t address, uint32_t oldSteps, const void* newData, uint32_t newSteps,
                                      uint32_t base, uint32_t reserved1, uint32_t reserved2, uint32_t mode,
                                      uint32_t noCopy, int32_t enlargement, uint32_t signalMode, uint32_t signalWords,
                                      const void* signals, uint32_t signalFlag);

/* 1 to 32 scattered single changes, each an entry of 22 bytes in the controller's format. */
ZT_API ZtResult ProgramRandomRunWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                      const void* entries);

/* Several changes that take effect together. The controller limits their number and their total length. */
ZT_API ZtResult ProgramBlockRunWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                     const RunWriteBlock* blocks);
ZT_API ZtResult ProgramBlockRunWrite2(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                      const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement);
ZT_API ZtResult ProgramBlockRunWriteSignal(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                           const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy,
                                           int32_t enlargement, uint32_t signalMode, uint32_t signalWords,
                                           const void* signals, uint32_t signalFlag);

/* ProgramRunWrite within the part of an SFC program that `position` addresses. */
ZT_API ZtResult SfcProgramRunWrite(ZtUnit* unit, uint32_t drive, const char* name, uint32_t reserved1,
                                   const void* oldData, ProgramStepRecord position, uint32_t oldSteps,
                                   const void* newData, uint32_t newSteps, uint32_t base, uint32_t reserved2);

/* ProgramRunWrite3 and ProgramRunWriteSignal for an SFC program as a whole. */
ZT_API ZtResult SfcProgramRunWriteEx(ZtUnit* unit, uint32_t drive, const char* name, uint32_t reserved1,
                                     uint32_t reserved2, uint32_t address, const void* oldData, uint32_t oldSteps,
                                     const void* newData, uint32_t newSteps, uint32_t base, uint32_t reserved3,
                                     uint32_t mode, uint32_t noCopy, int32_t enlargement);
ZT_API ZtResult SfcProgramRunWriteExSignal(ZtUnit* unit, uint32_t drive, const char* name, uint32_t reserved1,
                                           uint32_t reserved2, uint32_t address, const void* oldData, uint32_t oldSteps,
                                           const void* newData, uint32_t newSteps, uint32_t base, uint32_t reserved3,
                                           uint32_t mode, uint32_t noCopy, int32_t enlargement, uint32_t signalMode,
                                           uint32_t signalWords, const void* signals, uint32_t signalFlag);

/* Writes one SFC block (0 to 319) of at most 32,768 steps; both options are 0 to 2. `errorDetail` receives the value
 * that the controller gives with a refusal of the finished block, otherwise 0xFFFFFFFF once the block has been sent. */
ZT_API ZtResult SfcBlockRunWrite(ZtUnit* unit, uint32_t drive, const char* name, int32_t block, int32_t option1,
                                 SfcBlockRecord record, int32_t option2, const void* data, int32_t steps, uint32_t mode,
                                 int32_t enlargement, uint32_t* errorDetail);

/* No route serves these. */
ZT_API ZtResult ProgramRunWrite2(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t,
                                 uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult ProgramRandomRunWriteKM(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t);
ZT_API ZtResult MiconProgramRunWrite(ZtUnit* unit, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t, uintptr_t,
                                     uintptr_t, uintptr_t, uintptr_t);

#endif

/* A position in a program, as the SFC operations and the registrations take it. */
#ifndef ZTUNIT_PROGRAM_STEP_H
#define ZTUNIT_PROGRAM_STEP_H

#include "ztunit/types.h"

enum { PROGRAM_STEP_WHOLE = 0, PROGRAM_STEP_BLOCK = 1, PROGRAM_STEP_SFC_STEP = 3 };

#pragma pack(push, 1)

typedef struct ProgramStepRecord {
  uint16_t Kind;      /* PROGRAM_STEP_...: the whole program, an SFC block or a step of one */
  uint16_t Block;     /* below 320; 0 for the whole program */
  uint16_t Step;      /* below 512; 0 unless the kind names a step */
  uint32_t StartStep; /* within the part that the others select; at most 0x3FFFFFFF */
} ProgramStepRecord;
ZT_PIN_SIZE(ProgramStepRecord, 10);

#pragma pack(pop)

#endif

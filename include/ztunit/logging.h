/* The data logging of T-series and VnZ controllers, and its file transfer. */
#ifndef ZTUNIT_LOGGING_H
#define ZTUNIT_LOGGING_H

#include "ztunit/types.h"

/* The parameter operations have an entry for each of the bits 0 to 10 of their mask. */
enum { DATA_LOGGING_ENTRIES = 11 };

#pragma pack(push, 1)

typedef struct DataLoggingParameter {
  const char* Name;
  const void* Data;
  int32_t Length;
} DataLoggingParameter;
ZT_PIN_SIZE(DataLoggingParameter, 12);

#pragma pack(pop)

/* Write or delete parameter files: on drive 2 in the directory \LOGGING, on drive 4 at the top. `option` is 0 or 1.
   The controller may refuse single entries in a call that succeeds: their bits are set in `status`, and `values` has
   its word on each entry. */
ZT_API ZtResult DataLoggingParameterWrite(ZtUnit* unit, uint32_t drive, uint32_t option, uint16_t argument,
                                          uint16_t mask, const DataLoggingParameter* entries, uint16_t* status,
                                          uint32_t* values);
ZT_API ZtResult DataLoggingParameterDelete(ZtUnit* unit, uint32_t drive, uint32_t option, uint16_t argument,
                                           uint16_t mask, const char* const* names, uint16_t* status, uint32_t* values);

/* `mode` is 0 to 2. Only mode 1 takes a drive, 2 or 4. */
ZT_API ZtResult DataLoggingRegist(ZtUnit* unit, uint32_t mode, uint32_t drive, uint16_t argument, uint16_t* status,
                                  uint32_t* values);

/* Start (1) or stop (0), and trigger, the settings 1 to 10 whose bits are set in `mask`. */
ZT_API ZtResult DataLoggingRun(ZtUnit* unit, uint32_t on, uint16_t mask);
ZT_API ZtResult DataLoggingTriggerOn(ZtUnit* unit, uint16_t mask);

/* Has the controller try a file transfer of `kind` 1 to 10 with `option` 0 or 1. Texts 1 and 4 have 1 to 64 characters,
   text 2 has 1 to 32 and text 3 at most 32. A failed test answers as an end code. */
ZT_API ZtResult FTPTransferTest(ZtUnit* unit, uint32_t kind, const char* text1, const char* text2, const char* text3,
                                const char* text4, uint32_t option);
ZT_API ZtResult FTPTransferErrorClear(ZtUnit* unit);

#endif

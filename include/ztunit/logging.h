#ifndef ZTUNIT_LOGGING_H
#define ZTUNIT_LOGGING_H

#include "ztunit/types.h"

ZT_API ZtResult DataLoggingParameterWrite(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                          uint32_t a6, uint32_t a7);
ZT_API ZtResult DataLoggingRegist(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5);
ZT_API ZtResult DataLoggingRun(ZtUnit* unit, uint32_t a1, uint32_t a2);
ZT_API ZtResult DataLoggingTriggerOn(ZtUnit* unit, uint32_t a1);
ZT_API ZtResult DataLoggingParameterDelete(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                                           uint32_t a5, uint32_t a6, uint32_t a7);

/* Has the controller try a file transfer of `kind` 1 to 10 with `option` 0 or 1. Texts 1 and 4 have 1 to 64 characters,
   text 2 has 1 to 32 and text 3 at most 32. A failed test answers as an end code. */
ZT_API ZtResult FTPTransferTest(ZtUnit* unit, uint32_t kind, const char* text1, const char* text2, const char* text3,
                                const char* text4, uint32_t option);
ZT_API ZtResult FTPTransferErrorClear(ZtUnit* unit);

#endif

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
ZT_API ZtResult FTPTransferTest(ZtUnit* unit, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4, uint32_t a5,
                                uint32_t a6);
ZT_API ZtResult FTPTransferErrorClear(ZtUnit* unit);

#endif

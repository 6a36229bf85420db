/* Raw data and the PORT module's own settings. */
#ifndef ZTUNIT_PORT_H
#define ZTUNIT_PORT_H

#include "ztunit/types.h"

/* Hands `length` bytes to the transport as they are. */
ZT_API ZtResult DataSend(ZtUnit* unit, int32_t length, const void* data);

/* Receives from the transport. `length` is the room in bytes, and then the count received. */
ZT_API ZtResult DataReceive(ZtUnit* unit, int32_t* length, void* data);

/* Sends the caller's frame and receives one reply in the link's framing; a length of 0 skips its half. `replyLength`
   is the room in bytes, and then the reply's size, or with UNIT_E_SIZE the room it needs. */
ZT_API ZtResult DataSendReceive(ZtUnit* unit, int32_t length, const void* data, int32_t* replyLength, void* reply);

/* Reads the modem lines: 0x10 is CTS, 0x20 DSR. */
ZT_API ZtResult PortStatusRead(ZtUnit* unit, uint32_t* status);

/* The PORT module's retry count. */
ZT_API ZtResult RetryCountRead(ZtUnit* unit, uint32_t* count);
ZT_API ZtResult RetryCountWrite(ZtUnit* unit, uint32_t count);

/* The PORT module's entries of the same names. It alone gives the arguments a meaning: numbers or addresses. */
ZT_API ZtResult CallBackRegist(ZtUnit* unit, uintptr_t callBack);
ZT_API ZtResult PollingReceive(ZtUnit* unit, uintptr_t value);
ZT_API ZtResult PollingResultClear(ZtUnit* unit);
ZT_API ZtResult PollingReceiveResultGet(ZtUnit* unit, uintptr_t first, uintptr_t second, uintptr_t third,
                                        uintptr_t fourth);

#endif

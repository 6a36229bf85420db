/* The intelligent units beside a CPU. */
#ifndef ZTUNIT_SPECIAL_UNITS_H
#define ZTUNIT_SPECIAL_UNITS_H

#include "ztunit/types.h"

/* The buffer memory of an intelligent unit or of a CPU (0x3E0 to 0x3E3), from an even byte address. */
ZT_API ZtResult SpecialUnitDataRead(ZtUnit* unit, uint32_t ioNumber, int32_t address, int32_t words, void* buffer);
ZT_API ZtResult SpecialUnitDataWrite(ZtUnit* unit, uint32_t ioNumber, int32_t address, int32_t words, const void* data);

/* Sends a whole command area to the unit with these I/O numbers, 0 to 1023, and receives the reply's; a length of 0
   skips its half. `replyLength` is the room in bytes, and then the reply's size, or with UNIT_E_SIZE the room it needs.
   A refusal is delivered too. */
ZT_API ZtResult SpecialUnitDataSendReceive(ZtUnit* unit, uint32_t moduleIoNumber, uint32_t cpuIoNumber, int32_t length,
                                           const void* data, int32_t* replyLength, void* reply);

/* The CPU's log of its units' errors. The log's kind and two more values describe it. */
ZT_API ZtResult IntelligentUnitErrorLogCountRead(ZtUnit* unit, uint32_t* kind, uint32_t* value1, uint32_t* value2);

/* Reads 64-byte records from the number `first`, 1 to 65534, on. `count` is the records wanted, and then those read.
   Once `records` has been set, even by a call that fails, it is task memory that the host frees. */
ZT_API ZtResult IntelligentUnitErrorLogDataRead(ZtUnit* unit, int32_t first, int32_t* count, uint32_t* size,
                                                void** records, uint32_t* kind, uint32_t* value1, uint32_t* value2,
                                                uint32_t* next);
ZT_API ZtResult IntelligentUnitErrorLogDataClear(ZtUnit* unit);

#endif

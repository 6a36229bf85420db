/* The controller's memory by address, and the work-device tables in which it reports its state. */
#ifndef ZTUNIT_MEMORY_H
#define ZTUNIT_MEMORY_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct InternalMemoryEntry {
  uint32_t Address;
  uint16_t Size; /* bytes; an entry must fit one request */
  void* Data;
} InternalMemoryEntry;
ZT_PIN_SIZE(InternalMemoryEntry, 10);

#pragma pack(pop)

/* `count` words of a table from word `start`. `available` receives the words from there to the table's end; a null
 * buffer only asks for that. */
ZT_API ZtResult WorkDeviceRead(ZtUnit* unit, int32_t table, int32_t start, int32_t count, uint32_t* available,
                               uint16_t* buffer);
ZT_API ZtResult WorkDeviceWrite(ZtUnit* unit, int32_t table, int32_t start, int32_t count, const uint16_t* data);

/* WorkDeviceRead by the command that a controller with an encrypted session serves before the login. */
ZT_API ZtResult WorkDeviceRead2(ZtUnit* unit, int32_t table, int32_t start, int32_t count, uint32_t* available,
                                uint16_t* buffer);

/* `size` bytes from a byte address. */
ZT_API ZtResult MemoryRead(ZtUnit* unit, int32_t address, int32_t size, void* buffer);
ZT_API ZtResult MemoryWrite(ZtUnit* unit, int32_t address, int32_t size, const void* data);

/* Scattered pieces of the memory of the module at an I/O number. Write mode 0 announces each range of up to 65,535
 * bytes to the module and closes it afterwards; mode 1 only writes. */
ZT_API ZtResult InternalMemoryRandomRead(ZtUnit* unit, uint32_t ioNumber, uint32_t count,
                                         const InternalMemoryEntry* entries);
ZT_API ZtResult InternalMemoryRandomWrite(ZtUnit* unit, uint32_t ioNumber, uint32_t mode, uint32_t count,
                                          const InternalMemoryEntry* entries);

#endif

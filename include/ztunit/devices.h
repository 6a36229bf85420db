/* Reading and writing devices by name. The CPU module decides which names exist. */
#ifndef ZTUNIT_DEVICES_H
#define ZTUNIT_DEVICES_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct DeviceMemoryEntry {
  ZtString Name;
  int32_t Count; /* words */
} DeviceMemoryEntry;
ZT_PIN_SIZE(DeviceMemoryEntry, 8);

typedef struct DeviceBlockEntry {
  int32_t Count; /* words */
  ZtString Name;
  uint16_t* Buffer;
} DeviceBlockEntry;
ZT_PIN_SIZE(DeviceBlockEntry, 12);

#pragma pack(pop)

/* A run of `count` words; a bit device is counted in words of 16 points. `points` receives the count as the CPU
 * module leaves it. A long run takes several requests, the last words first, and a failure undoes none of them. */
ZT_API ZtResult DeviceRead(ZtUnit* unit, const ZtString* name, int32_t count, int32_t* points, uint16_t* buffer);
ZT_API ZtResult DeviceWrite(ZtUnit* unit, const ZtString* name, int32_t count, int32_t* points, const uint16_t* data);

/* The same with a bit device counted in points. The buffer holds whole words. */
ZT_API ZtResult DeviceReadEX(ZtUnit* unit, const ZtString* name, int32_t count, int32_t* points, uint16_t* buffer);
ZT_API ZtResult DeviceWriteEX(ZtUnit* unit, const ZtString* name, int32_t count, int32_t* points, const uint16_t* data);

/* Several runs, one after another in one buffer. A null buffer only asks for `size`, in bytes. */
ZT_API ZtResult DeviceMemoryRead(ZtUnit* unit, uint32_t* size, int32_t count, const DeviceMemoryEntry* entries,
                                 uint16_t* buffer);
ZT_API ZtResult DeviceMemoryWrite(ZtUnit* unit, int32_t count, const DeviceMemoryEntry* entries, const uint16_t* data);

/* Several runs, each with its own buffer, packed into as few requests as will hold them. */
ZT_API ZtResult DeviceReadBlocks(ZtUnit* unit, uint32_t count, const DeviceBlockEntry* blocks);
ZT_API ZtResult DeviceWriteBlocks(ZtUnit* unit, uint32_t count, const DeviceBlockEntry* blocks);

/* Scattered points. The values are packed in list order: 2 bytes for a bit (0 or 1) or a word, 4 for a double word.
 * `mode`, 0 or 1, selects the controller's command; the statuses receive two bytes of its last reply. */
ZT_API ZtResult DeviceRandomRead(ZtUnit* unit, const ZtString* names, int32_t count, int32_t mode, uint32_t* status1,
                                 uint32_t* status2, void* values);
ZT_API ZtResult DeviceRandomWrite(ZtUnit* unit, const ZtString* names, int32_t count, const void* values);

/* DeviceRandomRead of at most 192 points in one request. */
ZT_API ZtResult DeviceRandomRead192(ZtUnit* unit, const ZtString* names, int32_t count, int32_t mode, uint32_t* status1,
                                    uint32_t* status2, void* values);

ZT_API ZtResult BitDeviceON(ZtUnit* unit, const ZtString* name);
ZT_API ZtResult BitDeviceOFF(ZtUnit* unit, const ZtString* name);

/* Modes 0 and 1 clear the device memory and read neither drive nor name; mode 2 clears the file `name`.VDR. */
ZT_API ZtResult DeviceAllClear(ZtUnit* unit, uint32_t drive, const char* name, uint32_t mode);

/* The CPU module's entries DeviceCheckConvert and DeviceCheckConvertEX, which define the record. Nothing is sent. */
ZT_API ZtResult DeviceCheck(ZtUnit* unit, void* record);
ZT_API ZtResult DeviceCheckEX(ZtUnit* unit, void* record);

/* Asks the controller how many words a device has. */
ZT_API ZtResult DeviceSizeCheck(ZtUnit* unit, const ZtString* name, uint32_t* words);

/* No route serves these. */
ZT_API ZtResult DeviceRandomReadNoChk(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3, uintptr_t a4,
                                      uintptr_t a5, uintptr_t a6);
ZT_API ZtResult DeviceRandomWriteNoChk(ZtUnit* unit, uintptr_t a1, uintptr_t a2, uintptr_t a3);

#endif

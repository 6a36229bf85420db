/* The controller's drives 0 to 4 as a whole. */
#ifndef ZTUNIT_DRIVES_H
#define ZTUNIT_DRIVES_H

#include "ztunit/types.h"

#pragma pack(push, 1)

typedef struct DriveInformation {
  uint32_t Size; /* of this record, always 16 */
  uint32_t TotalSize;
  uint32_t FreeSize;
  uint32_t LargestFreeSize; /* the longest free run on VnY targets, otherwise 0 */
} DriveInformation;
ZT_PIN_SIZE(DriveInformation, 16);

typedef struct DriveLargeInformation {
  uint64_t TotalSize;
  uint64_t FreeSize;
} DriveLargeInformation;
ZT_PIN_SIZE(DriveLargeInformation, 16);

/* The controller's five values in its own order. The free space is UnitSize x FreeUnits bytes. */
typedef struct DriveCapacity {
  uint16_t UnitSize;
  uint16_t Value2;
  uint16_t Value3;
  uint32_t Value4;
  uint32_t FreeUnits;
} DriveCapacity;
ZT_PIN_SIZE(DriveCapacity, 14);

#pragma pack(pop)

/* Sizes in bytes. The large form also serves a memory card of 4 GB and more in drive 2. */
ZT_API ZtResult DriveInformationRead(ZtUnit* unit, uint32_t drive, DriveInformation* information);
ZT_API ZtResult DriveInformationLargeSizeRead(ZtUnit* unit, uint32_t drive, DriveLargeInformation* information);
ZT_API ZtResult DriveCapacityInformationGet(ZtUnit* unit, uint32_t drive, DriveCapacity* capacity);

/* Moves the files together, so that the free space is in one piece. */
ZT_API ZtResult DriveArrange(ZtUnit* unit, uint32_t drive);

/* Formats a drive. `count` is 0 to 15, or up to the limit that the controller states; `kind` is 0, 2 or 4. */
ZT_API ZtResult FileFormat(ZtUnit* unit, uint32_t drive, int32_t count);
ZT_API ZtResult FileFormat2(ZtUnit* unit, uint32_t drive, int32_t count, uint32_t kind);

ZT_API ZtResult DriveErase(ZtUnit* unit, uint32_t drive);

/* Copies drive 0 onto the ROM in drive 1 to 4. */
ZT_API ZtResult TransmitROM(ZtUnit* unit, uint32_t drive);

/* The raw bytes of drive 2 or 4, from an even offset. */
ZT_API ZtResult BinaryRead(ZtUnit* unit, uint32_t drive, int32_t offset, int32_t size, void* buffer);
ZT_API ZtResult BinaryWrite(ZtUnit* unit, uint32_t drive, int32_t offset, int32_t size, const void* data);

#endif

/* Servicing a controller: its operating system, its units, its history, backups and verification. */
#ifndef ZTUNIT_MAINTENANCE_H
#define ZTUNIT_MAINTENANCE_H

#include "ztunit/ccpu_records.h"
#include "ztunit/types.h"

#pragma pack(push, 1)

/* One stretch of an operating-system image. */
typedef struct OSImageEntry {
  uint16_t Block;
  uint16_t Reserved;
  uint32_t Address; /* in words */
  uint32_t Count;   /* of Words */
  const uint16_t* Words;
} OSImageEntry;
ZT_PIN_SIZE(OSImageEntry, 16);

#pragma pack(pop)

/* Formats drive 0. */
ZT_API ZtResult CpuInitial(ZtUnit* unit);

/* No route serves this. */
ZT_API ZtResult CpuAllClear(ZtUnit* unit, uintptr_t a1);

/* One of a C-CPU's private requests, with the record that ccpu_records.h gives for its code. */
ZT_API ZtResult PrivateCommunicateCCPU(ZtUnit* unit, uint16_t code, void* record);

/* The three steps of changing a unit while the controller runs. `mode` is 1, or 3 to take over from another host's
   change. `status` receives 0xFFFFFFFF, or the change's status when the controller refuses. */
ZT_API ZtResult UnitChangeRequest(ZtUnit* unit, uint32_t unitNumber, uint32_t mode, uint32_t* status);
ZT_API ZtResult UnitChangeRenew(ZtUnit* unit, uint32_t unitNumber, uint32_t mode, uint32_t* status);
ZT_API ZtResult UnitChangeRestart(ZtUnit* unit, uint32_t unitNumber, uint32_t mode, uint32_t* status);

/* Reads the change's status, 0 to 5. */
ZT_API ZtResult UnitChangeConfirmation(ZtUnit* unit, uint32_t* status);

/* Replacing the operating system: begin, write 1 to 65535 entries, and end, which resets the controller. After a failed
   OSWrite the image is incomplete and must be written again. */
ZT_API ZtResult OSWriteStart(ZtUnit* unit, uint32_t* value);
ZT_API ZtResult OSWrite(ZtUnit* unit, int32_t count, const OSImageEntry* entries);
ZT_API ZtResult OSWriteEnd(ZtUnit* unit);

/* Reads `count` words from a word address of block 1 to 65535. A null buffer only sets `value` to 0. */
ZT_API ZtResult OSRead(ZtUnit* unit, uint32_t block, int32_t address, int32_t count, uint32_t* value, uint16_t* buffer);

/* The operation history is addressed by 64-bit byte positions. Each record ends with its length in words. */
ZT_API ZtResult OperationHistoryAddressRead(ZtUnit* unit, uint64_t* newest, uint64_t* oldest);

/* Reads whole records backwards from the start position, the newest first, into an even `size` of bytes. `first` and
   `last` receive the controller's newest and oldest position, and `total` the bytes read. A failure behind the first
   records only shortens the total. */
ZT_API ZtResult OperationHistoryDataRead(ZtUnit* unit, uint32_t startLow, uint32_t startHigh, uint32_t endLow,
                                         uint32_t endHigh, int32_t size, void* buffer, uint64_t* first, uint64_t* last,
                                         uint32_t* total);
ZT_API ZtResult OperationHistoryAddressClear(ZtUnit* unit);

/* The controller's backup of its own data. `state` is SM681 and `code` SD681, with 65535 as 0xFFFFFFFF. */
ZT_API ZtResult BackupData(ZtUnit* unit);
ZT_API ZtResult BackupDataCancel(ZtUnit* unit, uint32_t* value);
ZT_API ZtResult BackupDataResultRead(ZtUnit* unit, uint32_t* state, uint32_t* code);

/* Chooses how files are closed and deleted: 1, as at first, is the plain command, and any other value the second. */
ZT_API ZtResult SetBackupFlag(ZtUnit* unit, uint32_t closeFlag, uint32_t deleteFlag);

/* The backup of device data. `state` is SM681 and `code` SD681 as it is. */
ZT_API ZtResult RemoteBackupDeviceData(ZtUnit* unit);
ZT_API ZtResult RemoteBackupDeviceDataDelete(ZtUnit* unit);
ZT_API ZtResult RemoteBackupDeviceDataResultRead(ZtUnit* unit, uint32_t* state, uint32_t* code);

/* The backup of a whole CPU to a memory card. `drive` is 0 to 7, `mode` 0 or 1 and `option` 0, 2, 3 or 4; a `flag` of 1
   sets the option's lowest bit, and the text is cut to 32 characters. Preparing waits, for at most the unit's time-out,
   until the controller is ready. */
ZT_API ZtResult CpuBackupToMemoryCardDataSizeRead(ZtUnit* unit, uint32_t drive, uint32_t* size);
ZT_API ZtResult CpuBackupToMemoryCardPrepare(ZtUnit* unit, uint32_t mode);
ZT_API ZtResult CpuBackupToMemoryCardStart(ZtUnit* unit, uint32_t drive, uint32_t flag, uint32_t option, uint32_t mode,
                                           const char* text);
ZT_API ZtResult CpuRestoreFromMemoryCard(ZtUnit* unit);

/* Starts a check of the program memory. `result` is SD168, with 65535 as 0xFFFFFFFF, and `state` SD167. */
ZT_API ZtResult VerifyProgramMemory(ZtUnit* unit);
ZT_API ZtResult ReadVerifyProgramMemoryResult(ZtUnit* unit, uint32_t* result, uint32_t* state);

#endif

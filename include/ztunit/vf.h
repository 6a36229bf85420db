/* The operations of a VF controller. Every other route answers UNIT_E_NOT_SUPPORTED. */
#ifndef ZTUNIT_VF_H
#define ZTUNIT_VF_H

#include "ztunit/run_writes.h"
#include "ztunit/types.h"

enum { VF_SEMAPHORE_SIZE = 8, VF_PASSWORD_SIZE = 16 };

/* Every request carries a user name, a semaphore and a password. These store one of them, which counts if `enable` is
 * 1, and send nothing. The values outlast Close and Open. A name is cut to 20 characters. */
ZT_API ZtResult LoginUserNameSet(ZtUnit* unit, const char* name, uint32_t enable);
ZT_API ZtResult FileWriteSemaphoreSet(ZtUnit* unit, const uint8_t* semaphore, uint32_t enable);
ZT_API ZtResult CPUAccessPasswordSet(ZtUnit* unit, const uint8_t* password, uint32_t enable);

/* Obtains the semaphore for writing files, which later requests then carry, and gives it back. `mode` is 0 or 0x8000.
 */
ZT_API ZtResult FileWriteSemaphoreStart(ZtUnit* unit, uint32_t mode, uint8_t* semaphore);
ZT_API ZtResult FileWriteSemaphoreEnd(ZtUnit* unit);

/* Registers the password, which later requests then carry. `mode` is 0 or 0x8000. */
ZT_API ZtResult CPUAccessPasswordRegist(ZtUnit* unit, const uint8_t* password, uint32_t mode);

/* Reads the password and stores it. Bit 0 of `status` makes it count. */
ZT_API ZtResult CPUAccessPasswordRead(ZtUnit* unit, uint32_t* status, uint8_t* password);

/* The run mode is 0 or 1. */
ZT_API ZtResult VFRunModeRead(ZtUnit* unit, uint32_t* mode);
ZT_API ZtResult VFRunModeChange(ZtUnit* unit, uint32_t mode);

/* Initialises the CPU, which receives the low 16 bits of `argument`. */
ZT_API ZtResult VFCpuInitial(ZtUnit* unit, uint32_t argument);

ZT_API ZtResult RemoteResetStatusRead(ZtUnit* unit, uint32_t* status);

ZT_API ZtResult ROMMarking(ZtUnit* unit);
ZT_API ZtResult ROMMarkingStatusRead(ZtUnit* unit, uint32_t* status);

/* `words` holds the number of words to read, and receives the number that the controller has. A null buffer only asks
 * for that. */
ZT_API ZtResult ROMMakeInformationRead(ZtUnit* unit, uint32_t* words, uint16_t* buffer);
ZT_API ZtResult ROMMakeInformationWrite(ZtUnit* unit, int32_t words, const uint16_t* data);

enum { SYSTEM_LOG_WORDS = 1, SYSTEM_LOG_FILE = 2 };

/* Reads the system log in one of those two forms. A null buffer asks for the bytes that it needs. The word form fills
 * all of its 2,136 bytes, but then reports 2,124. */
ZT_API ZtResult SystemLogDataRead(ZtUnit* unit, uint32_t kind, uint32_t* size, void* buffer);

/* ProgramRunWrite3, ProgramRandomRunWrite and ProgramBlockRunWrite2 for a controller whose files end in a CRC. The unit
 * computes it from the program file's contents, without trailer, in bytes:
 *
 * changed:   as they are after the change.
 * enlarged:  as they are once mode 3 has enlarged the file, before the change. They must fit that file.
 */
ZT_API ZtResult ProgramRunWriteVF(ZtUnit* unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                  uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                                  uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                                  int32_t enlargement, const void* enlarged, int32_t enlargedSize, const void* changed,
                                  int32_t changedSize);
ZT_API ZtResult ProgramRandomRunWriteVF(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                        const void* entries, const void* changed, int32_t changedSize);
ZT_API ZtResult ProgramBlockRunWriteVF(ZtUnit* unit, uint32_t drive, const char* name, int32_t count,
                                       const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                                       const void* enlarged, int32_t enlargedSize, const void* changed,
                                       int32_t changedSize);

#endif

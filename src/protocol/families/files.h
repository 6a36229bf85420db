// The file operations of T-series, VnHK and VnZ targets.
#pragma once

#include "protocol/main/file_commands.h"

namespace ztunit {

Result FileReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileReadVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileReadVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileRead2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileRead2VnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileRead2VnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data);
// Whether FileWriteTn would take the data, asked before anything is sent.
Result FileWriteCheckTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                        const void* data);
Result FileWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data);
Result FileWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data);
Result CommonFooterReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size,
                          void* buffer);

Result FilePartsReadTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                       uint32_t* count, void* buffer);

// A part or a header of a file with a trailer lies within its data, and the trailer follows the change. The CRC of a
// VnZ program covers only its head and its end, as its own form reads it.
Result FilePartsWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                        const void* data);
Result FilePartsWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                          const void* data);
Result FilePartsWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                         const void* data);
Result CommonHeaderWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                           const void* data);
Result CommonHeaderWriteVnHK(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                             const void* data);
Result CommonHeaderWriteVnZ(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                            const void* data);

Result FileCopyTn(MainUnit& unit, uint32_t sourceDrive, const char* sourceName, uint32_t targetDrive,
                  const char* targetName, uint32_t type);
Result FileDeleteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type);
Result FileInformationChange1Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint16_t time,
                                uint16_t date, uint8_t attribute, int32_t size);
Result FileInformationChange2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint8_t attribute);
Result FileInformationChange3Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size);
Result FileInformationChange4Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t year,
                                uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);

// In the place of the unit's FileCloseSafe, FileDeleteSafe and RemotePasswordFileEntryAdd.
Result FileCloseSafeTn(MainUnit& unit, FileHandle handle, uint16_t mode);
Result FileDeleteSafeTn(MainUnit& unit, const FilePath& file);
Result RemotePasswordFileEntryAddTn(MainUnit& unit, ByteVector& records);

// The mode in which a VnZ target's files are opened for reading.
uint16_t ReadModeVnZ(const MainUnit& unit);

}  // namespace ztunit

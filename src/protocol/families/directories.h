// The directory operations of T-series targets.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/directories.h"

namespace ztunit {

Result FileListReadTn(MainUnit& unit, uint32_t drive, const char* path, int32_t* count, FileListEntry** list);
Result DirectoryMakeTn(MainUnit& unit, uint32_t drive, const char* path);
Result DirectoryDeleteTn(MainUnit& unit, uint32_t drive, const char* path);
Result DirectoryRemoveTn(MainUnit& unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                         const char* targetPath);
Result DirectoryCopyTn(MainUnit& unit, uint32_t sourceDrive, const char* sourcePath, uint32_t targetDrive,
                       const char* targetPath);
Result DirectoryInformationChange1Tn(MainUnit& unit, uint32_t drive, const char* path, uint16_t time, uint16_t date,
                                     uint8_t attribute);
Result DirectoryInformationChange2Tn(MainUnit& unit, uint32_t drive, const char* path, uint8_t attribute);
Result DirectoryInformationChange3Tn(MainUnit& unit, uint32_t drive, const char* path, uint32_t year, uint32_t month,
                                     uint32_t day, uint32_t hour, uint32_t minute, uint32_t second);

// VnZ targets also have a delete that can be stopped.
Result DirectoryDeleteVnZ(MainUnit& unit, uint32_t drive, const char* path);
Result DirectoryDeleteCancelVnZ(MainUnit& unit);
Result DirectoryDeleteFlagSetVnZ(MainUnit& unit, uint32_t flag);

}  // namespace ztunit

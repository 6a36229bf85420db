// The files and programs of a VF controller, which the host sees without their trailer.
#pragma once

#include "protocol/file_names.h"
#include "protocol/units.h"

namespace ztunit {

Result FileReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileRead2VF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* size, void* buffer);
Result FileWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size, const void* data);
Result CommonHeaderWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t size,
                           const void* data);
Result FilePartsWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, int32_t offset, int32_t size,
                        const void* data);
Result FileCRCReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t type, uint32_t* crc);
Result FileFormat2VF(MainUnit& unit, uint32_t drive, int32_t count, uint32_t kind);
Result ProgramRunSizeReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t* freeSteps);

// In the place of the unit's ProgramFileRead, ProgramFileWriteSequence and DriveFileWrite.
Result ProgramFileReadVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t* size, void* buffer);
Result ProgramFileWriteSequenceVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
Result DriveFileWriteVF(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);

Result FileCRCReadCommand(MainUnit& unit, const FilePath& file, uint32_t& crc);

}  // namespace ztunit

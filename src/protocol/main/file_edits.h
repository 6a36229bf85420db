// The bodies that the main and the T-series forms of an operation share, once each has made the name in its own way.
#pragma once

#include "protocol/main/file_commands.h"

namespace ztunit {

Result FilePartsReadBody(MainUnit& unit, const FilePath& file, int32_t offset, int32_t size, uint32_t& count,
                         void* buffer);
Result FilePartsWriteBody(MainUnit& unit, const FilePath& file, int32_t offset, int32_t size, const void* data);

// These complete the progress.
Result FileEntryChange(MainUnit& unit, const FilePath& file, FileStamp stamp, uint8_t attribute, int32_t size);
Result FileAttributeChange(MainUnit& unit, const FilePath& file, uint8_t attribute);
Result FileSizeChange(MainUnit& unit, const FilePath& file, int32_t size);
Result FileStampChange(MainUnit& unit, const FilePath& file, FileStamp stamp);

}  // namespace ztunit

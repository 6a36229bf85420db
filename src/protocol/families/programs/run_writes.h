// Writes into the running program of a T-series, VnHK or V0K target.
#pragma once

#include "protocol/program_change.h"
#include "protocol/units.h"

namespace ztunit {

// In the place of the unit's DriveFileWrite and DriveFileWrite2: through a staging table, or through a temporary file.
Result DriveFileWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
Result DriveFileWrite2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                         const Signals& signals);
Result DriveFileWriteV0K(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data);
Result DriveFileWrite2V0K(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                          const Signals& signals);

// In the place of the unit's block file writers: these targets take the file's image through a staging table.
Result VMBFileWriteTn(MainUnit& unit, const BlockChanges& changes);
Result RedundantVMBFileWriteTn(MainUnit& unit, const BlockChanges& changes, const Signals& signals);

Result SfcBlockRunWriteTn(MainUnit& unit, uint32_t drive, const char* name, int32_t block, int32_t option1,
                          SfcBlockRecord record, int32_t option2, const void* data, int32_t steps, uint32_t mode,
                          int32_t enlargement, uint32_t* errorDetail);

}  // namespace ztunit

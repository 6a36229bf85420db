// Changing a VF controller's program during RUN. Each change comes with the CRC that the file has after it.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/run_writes.h"

namespace ztunit {

Result ProgramRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                           uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base, uint32_t reserved1,
                           uint32_t reserved2, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                           const void* enlarged, int32_t enlargedSize, const void* changed, int32_t changedSize);
Result ProgramRandomRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const void* entries,
                                 const void* changed, int32_t changedSize);
Result ProgramBlockRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                                const void* enlarged, int32_t enlargedSize, const void* changed, int32_t changedSize);

}  // namespace ztunit

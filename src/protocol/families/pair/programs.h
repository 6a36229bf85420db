// The writes that change a program in both systems of a pair, step by step in both.
#pragma once

#include "base/result.h"
#include "protocol/units.h"
#include "ztunit/run_writes.h"

namespace ztunit {

Result ProgramWrite2VnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                         int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode);
Result ProgramWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                              int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode,
                              uint32_t signalMode, uint32_t signalWords, const void* signalData, uint32_t signalFlag,
                              uint32_t signalBits);
Result ProgramRunWrite3VnKR(MainUnit& unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                            uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base,
                            uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                            int32_t enlargement);
Result ProgramRunWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, const void* oldData,
                                 uint32_t address, uint32_t oldSteps, const void* newData, uint32_t newSteps,
                                 uint32_t base, uint32_t reserved1, uint32_t reserved2, uint32_t mode, uint32_t noCopy,
                                 int32_t enlargement, uint32_t signalMode, uint32_t signalWords, const void* signalData,
                                 uint32_t signalFlag);
Result ProgramBlockRunWrite2VnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                 const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement);
Result ProgramBlockRunWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                      const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                                      uint32_t signalMode, uint32_t signalWords, const void* signalData,
                                      uint32_t signalFlag);
Result ProgramRandomRunWriteVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const void* entries);

}  // namespace ztunit

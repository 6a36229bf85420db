// Some CPUs of certain serial numbers fail when a change that lengthens a program meets particular instructions. Before
// such a change the unit looks for them in the program memory.
#pragma once

#include "protocol/compat/file_commands.h"
#include "protocol/program_change.h"

namespace ztunit {

struct MemoryCheckSupport {
  bool Supported = false;
  uint32_t ClusterSize = 0;  // of the program memory
};

// The steps to look at: the `OldSteps` replaced at `Address`, and the place at which the new ones end.
struct MemoryCheckRange {
  uint32_t Address = 0;
  uint32_t OldSteps = 0;
  uint32_t End = 0;
};

// Finds out whether the CPU is one of them, from its model code and its serial number.
Result CpuSeriesCheck(MainUnit& unit, MemoryCheckSupport& support);
bool IsCheckedSeries(uint16_t modelCode);
Result SystemInformation0102Read(MainUnit& unit, uint32_t& serialNumber);
Result FunctionSupportCheck(uint16_t modelCode, uint32_t serialNumber, MemoryCheckSupport& support);

// A failure in preparing the check only switches it off, unless it says that the line is down.
constexpr Result LineFailureOnly(Result result) {
  return result == UNIT_E_LINE_TIMEOUT || result == UNIT_E_LINE_8505 ? result : Success;
}

// The range of one change or of several, whose labels the controller converts to step numbers.
Result RunWriteBlockStep(MainUnit& unit, const LocatedFile& file, const StepChange& change, MemoryCheckRange& range);
Result RunWriteBlockLoop(MainUnit& unit, const LocatedFile& file, std::span<const RunWriteBlock> blocks,
                         MemoryCheckRange& range);

// By how many steps the blocks lengthen the program.
int64_t BlockLengthSum(std::span<const RunWriteBlock> blocks);

// UNIT_E_LINE_CPU_ERROR when the change must not be made.
Result ProgramMarkerSearch(MainUnit& unit, const LocatedFile& file, uint32_t clusterSize,
                           const MemoryCheckRange& range);

}  // namespace ztunit

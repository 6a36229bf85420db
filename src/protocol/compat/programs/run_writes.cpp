// Changing a program while the controller runs it.
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/programs/access.h"
#include "protocol/compat/work_devices.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t BlockCountMax = 64;
constexpr uint32_t BlockStepsMax = 1024;

// The areas of the block table, in words. Each has room for the most that the limits allow.
constexpr uint32_t EntryArea = StagingStart + 1;
constexpr uint32_t OldDataArea = EntryArea + BlockCountMax * BlockChanges::ShortEntrySize / 2;
constexpr uint32_t NewDataArea = OldDataArea + BlockStepsMax * StepSize / 2;
constexpr uint32_t AreasEnd = NewDataArea + BlockStepsMax * StepSize / 2;

Result RunningProgramNameCheck(uint32_t drive, const char* name, LocatedFile& file) {
  ZT_TRY(RunningDriveCheck(drive));
  return ProgramNameCheck(drive, name, file);
}

Result BlockSupportCheck(CompatUnit& unit) {
  uint32_t remaining = 0;
  if (WorkDeviceTableReadCall(unit, work_table::BlockRunWrite, 0, 1, remaining) != Success) return UNIT_E_NOT_SUPPORTED;
  uint16_t marker = 0;
  ZT_TRY(WorkDeviceDataRead(unit, work_table::BlockRunWrite, 0, RecordBytes(marker)));
  return marker == BlockRunWriteMarker ? Success : UNIT_E_NOT_SUPPORTED;
}

Result BlocksStage(CompatUnit& unit, const BlockChanges& changes) {
  std::array<uint8_t, (AreasEnd - EntryArea) * 2> room;
  Writer writer(room);
  changes.Put(writer, BlockChanges::ShortEntrySize);
  Reader areas(writer.Written());

  const auto count = static_cast<uint16_t>(changes.Blocks.size());
  constexpr uint32_t table = work_table::BlockRunWrite;
  ZT_TRY(RunWriteSend(unit, table, StagingStart, RecordBytes(count)));
  ZT_TRY(RunWriteStage(unit, table, EntryArea, areas.Bytes(uint64_t{count} * BlockChanges::ShortEntrySize)));
  ZT_TRY(RunWriteStage(unit, table, OldDataArea, areas.Bytes(uint64_t{changes.OldSteps} * StepSize)));
  return RunWriteStage(unit, table, NewDataArea, areas.Rest());
}

}  // namespace

Result CompatUnit::ProgramRunWrite(uint32_t drive, const char* name, const void* oldData, uint32_t address,
                                   uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base, uint32_t) {
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  LocatedFile file;
  ZT_TRY(RunningProgramNameCheck(drive, name, file));
  ZT_TRY(change.Check());
  const auto write = [&](const FileHeaderLengths& lengths) {
    ZT_TRY(AddressCheck(address, lengths.Steps));
    ZT_TRY(ProgramRunWrite3Step(*this, file, change));
    return FileStampWrite(*this, file);
  };
  return Completed(*this, WithProgram(*this, file, write));
}

Result CompatUnit::ProgramRandomRunWrite(uint32_t drive, const char* name, int32_t count, const void* entries) {
  const RandomChanges changes{count, entries};
  LocatedFile file;
  ZT_TRY(RunningProgramNameCheck(drive, name, file));
  ZT_TRY(changes.Check());
  ZT_TRY(FileSearch(*this, file));
  const auto write = [&] {
    ZT_TRY(ProgramRandomRunWriteStep(*this, file, changes));
    return FileStampWrite(*this, file);
  };
  return Completed(*this, WithFileLock(*this, file, write));
}

Result CompatUnit::ProgramBlockRunWrite(uint32_t drive, const char* name, int32_t count, const RunWriteBlock* blocks) {
  ZT_TRY(BlockSupportCheck(*this));
  LocatedFile file;
  ZT_TRY(RunningProgramNameCheck(drive, name, file));
  if (!InRange(count, 1, BlockCountMax)) return UNIT_E_BLOCK_COUNT;
  const auto write = [&](const FileHeaderLengths& lengths) {
    BlockChanges changes;
    ZT_TRY(BlockChangesCheck(std::span(blocks, count), lengths.Steps, BlockStepsMax, changes));
    ZT_TRY(ProgramBlockRunWriteSend1(*this, file));
    ZT_TRY(BlocksStage(*this, changes));
    ZT_TRY(ProgramBlockRunWriteSend2());
    return FileStampWrite(*this, file);
  };
  return Completed(*this, WithProgram(*this, file, write));
}

}  // namespace ztunit

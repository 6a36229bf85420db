#include "protocol/compat/programs/steps.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/work_devices.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

ProgramStepRecord Advanced(ProgramStepRecord position, uint32_t steps) {
  position.StartStep += steps;
  return position;
}

}  // namespace

Result ProgramSizeGet(CompatUnit& unit, const LocatedFile& file, FileHeaderLengths& lengths) {
  // The lengths add up past 16 bits in a program with long sections.
  uint32_t offset = 0;
  for (uint16_t* length : {&lengths.Header, &lengths.First, &lengths.Second}) {
    ZT_TRY(FileDataRead(unit, file, offset, RecordBytes(*length)));
    offset += *length;
  }
  return FileDataRead(unit, file, offset, RecordBytes(lengths.Steps));
}

Result ProgramDataReadLoop(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position, uint32_t steps,
                           uint32_t& size, void* buffer) {
  size = steps * StepSize;
  if (buffer == nullptr) return Success;
  ZT_TRY(unit.RoomCheck(size));
  const ByteSpan data = BytesAt(buffer, size);
  size = 0;
  return Transfer(unit, steps, unit.Limits.DwordCountMax, [&](Piece piece) {
    ZT_TRY(ProgramDataRead(unit, file, Advanced(position, piece.Offset), piece.Of(data, StepSize)));
    size += piece.Count * StepSize;
    return Success;
  });
}

Result ProgramFileWriteLoop(CompatUnit& unit, const LocatedFile& file, const ProgramStepRecord& position,
                            ByteView data) {
  return Transfer(unit, data.size() / StepSize, unit.Limits.DwordCountMax, [&](Piece piece) {
    return unit.ProgramFileWrite(file, Advanced(position, piece.Offset), piece.Of(data, StepSize));
  });
}

Result RunWriteStage(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  return ForEachPiece(words.size() / 2, unit.Limits.WordCountMax,
                      [&](Piece piece) { return RunWriteSend(unit, table, start + piece.Offset, piece.Of(words, 2)); });
}

Result RunWriteDataSendLoop(CompatUnit& unit, const StepChange& change) {
  ZT_TRY(RunWriteStage(unit, work_table::RunWrite, StagingStart, change.Old()));
  return RunWriteStage(unit, work_table::RunWrite, StagingStart + change.Old().size() / 2, change.New());
}

Result RandomRunWriteDataSendLoop(CompatUnit& unit, const RandomChanges& changes) {
  return RunWriteStage(unit, work_table::RandomRunWrite, StagingStart, changes.Bytes());
}

Result ProgramRunWrite3Step(CompatUnit& unit, const LocatedFile& file, const StepChange& change) {
  ZT_TRY(ProgramRunWriteSend1(unit, file));
  ZT_TRY(RunWriteDataSendLoop(unit, change));
  return unit.ProgramRunWriteSend2(change);
}

Result ProgramRandomRunWriteStep(CompatUnit& unit, const LocatedFile& file, const RandomChanges& changes) {
  ZT_TRY(ProgramRandomRunWriteSend1(unit, file));
  ZT_TRY(RandomRunWriteDataSendLoop(unit, changes));
  return ProgramRandomRunWriteSend2(unit, changes);
}

}  // namespace ztunit

// Reading and writing programs, whole or by steps, in a controller that need not be running.
#include "protocol/transfer.h"

#include "protocol/compat/file_access.h"
#include "protocol/compat/programs/steps.h"
#include "protocol/main/file_update.h"
#include "protocol/main/programs/access.h"

namespace ztunit {
namespace {

// The steps of the program or of its part, from the open file.
Result AvailableStepsRead(MainUnit& unit, FileHandle handle, const LocatedFile& file, const ProgramStepRecord& position,
                          uint32_t& steps) {
  if (position.Kind == PROGRAM_STEP_WHOLE) {
    FileHeaderLengths lengths;
    ZT_TRY(FileHeaderLengthsRead(unit, handle, lengths));
    steps = lengths.Steps;
  } else {
    SfcPart part;
    ZT_TRY(SfcDataRead(unit, file, position, part));
    steps = part.Steps;
  }
  return Success;
}

Result ProgramReadBody(MainUnit& unit, uint32_t drive, const char* name, uint32_t& size, void* buffer,
                       const ProgramStepRecord& position, int32_t steps) {
  FilePath path;
  LocatedFile file;
  ZT_TRY(FileLocate(unit, drive, name, FILE_TYPE_VPG, path, file));
  return WithOpenFile(unit, open_mode::Read, path, [&](FileHandle handle) {
    uint32_t available = 0;
    ZT_TRY(AvailableStepsRead(unit, handle, file, position, available));
    uint32_t count = 0;
    ZT_TRY(StepRangeCheck(position.StartStep, steps, available, count));
    return ProgramDataReadLoop(unit, file, position, count, size, buffer);
  });
}

// The end of the range is the controller's to check.
Result ProgramWriteBody(MainUnit& unit, uint32_t drive, const char* name, const ProgramStepRecord& position,
                        ByteView data) {
  FilePath path;
  LocatedFile file;
  ZT_TRY(FileLocate(unit, drive, name, FILE_TYPE_VPG, path, file));
  uint32_t available = 0;
  ZT_TRY(WithOpenFile(unit, open_mode::Read, path,
                      [&](FileHandle handle) { return AvailableStepsRead(unit, handle, file, position, available); }));
  if (position.StartStep >= available) return UNIT_E_PROGRAM_ARG;

  FileUpdate update(unit, path);
  ZT_TRY(update.StampKeep());
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(ProgramFileWriteLoop(unit, file, position, data)));
  return update.CommitOrUndo();
}

bool IsWholeProgram(const ProgramStepRecord& position, int32_t steps) {
  return position.Kind == PROGRAM_STEP_WHOLE && IsWholeFile(position.StartStep, steps);
}

}  // namespace

Result MainUnit::ProgramFileRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileHandle handle = 0;
  ZT_TRY(FileOpenSafe(*this, open_mode::Read, file, handle));

  FileHeaderLengths lengths;
  Result result = FileHeaderLengthsRead(*this, handle, lengths);
  if (result == Success) result = ProgramLengthGet(lengths, *size);
  if (result == Success) result = RoomCheck(*size);
  if (result != Success || buffer == nullptr) {
    FileCloseAfter(*this, handle, result);
    return result;
  }
  return FileCloseAfter(*this, handle, FileReadLoop(*this, handle, 0, BytesAt(buffer, *size)));
}

Result MainUnit::ProgramFileWriteSequence(uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileUpdate update(*this, file);
  ZT_TRY(update.StampKeep());
  ZT_TRY(update.OpenOrCreate(fileSize));
  ByteVector room;
  ZT_TRY(update.Store(FileImageEnlarge(*this, data, fileSize, room)));
  return update.CommitOrUndo();
}

Result MainUnit::ProgramRead(uint32_t drive, const char* name, uint32_t* size, void* buffer, int32_t startStep,
                             int32_t steps) {
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(StartStepCheck(startStep));
  return MainUnit::SfcProgramRead(drive, name, size, buffer, StepPosition(startStep), steps);
}

Result MainUnit::SfcProgramRead(uint32_t drive, const char* name, uint32_t* size, void* buffer,
                                ProgramStepRecord position, int32_t steps) {
  ZT_TRY(DriveCheck(drive));
  if (IsWholeProgram(position, steps)) return ProgramFileRead(drive, name, size, buffer);
  ZT_TRY(StepCountCheck(steps));
  ZT_TRY(PositionNormalize(position));
  return ProgramReadBody(*this, drive, name, *size, buffer, position, steps);
}

Result MainUnit::ProgramWrite(uint32_t drive, const char* name, int32_t size, const void* data, int32_t startStep,
                              int32_t steps, int32_t reserveSteps) {
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(StartStepCheck(startStep));
  const ProgramStepRecord position = StepPosition(startStep);
  if (!IsWholeProgram(position, steps)) return MainUnit::SfcProgramWrite(drive, name, size, data, position, steps, 0);

  uint32_t fileSize = 0;
  ZT_TRY(ProgramFileSizeGet(size, reserveSteps, fileSize));
  return ProgramFileWriteSequence(drive, name, fileSize, BytesAt(data, size));
}

Result MainUnit::SfcProgramWrite(uint32_t drive, const char* name, int32_t size, const void* data,
                                 ProgramStepRecord position, int32_t steps, int32_t reserveSteps) {
  ZT_TRY(DriveCheck(drive));
  if (IsWholeProgram(position, steps)) {
    // Unlike ProgramWrite, this one goes through the compatible layer's file commands.
    uint32_t fileSize = 0;
    ZT_TRY(ProgramFileSizeGet(size, reserveSteps, fileSize));
    return ProgramWriteExec(*this, drive, name, fileSize, size, data);
  }
  ByteView stepData;
  ZT_TRY(StepDataCheck(size, data, steps, stepData));
  ZT_TRY(PositionNormalize(position));
  return ProgramWriteBody(*this, drive, name, position, stepData);
}

Result MainUnit::ProgramSizeRead(uint32_t drive, const char* name, uint32_t* size) {
  FilePath file;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, file));
  FileHeaderLengths lengths;
  ZT_TRY(ProgramLengthsRead(*this, file, lengths));
  return Completed(*this, ProgramStepBytesGet(lengths, *size));
}

Result MainUnit::ProgramRunSizeRead(uint32_t drive, const char* name, uint32_t* freeSteps) {
  const auto measure = [&](uint32_t fileSize, const FileHeaderLengths& lengths) {
    return ProgramFreeStepsGet(lengths, fileSize, *freeSteps);
  };
  return Completed(*this, WithProgramSizes(*this, drive, name, measure));
}

}  // namespace ztunit

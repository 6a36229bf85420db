// Reading and writing programs, whole or by steps.
#include "protocol/transfer.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/programs/access.h"

namespace ztunit {
namespace {

// WithProgram for a question about sizes, whose answer stands even when the release fails.
template <class Work>
Result ProgramQuery(CompatUnit& unit, LocatedFile& file, Work work) {
  bool answered = false;
  const Result result = WithProgram(unit, file, [&](const FileHeaderLengths& lengths) {
    ZT_TRY(work(lengths));
    answered = true;
    return Success;
  });
  return answered ? Success : result;
}

Result WholeFileRead(CompatUnit& unit, LocatedFile& file, uint32_t& size, void* buffer) {
  const auto read = [&](const FileHeaderLengths& lengths) -> Result {
    if (lengths.Used() > file.Size) return UNIT_E_REPLY_INVALID;
    size = static_cast<uint32_t>(lengths.Used());
    ZT_TRY(unit.RoomCheck(size));
    return buffer != nullptr ? FileDataReadLoop(unit, file, 0, BytesAt(buffer, size)) : Success;
  };
  return buffer != nullptr ? WithProgram(unit, file, read) : ProgramQuery(unit, file, read);
}

}  // namespace

Result CompatUnit::ProgramRead(uint32_t drive, const char* name, uint32_t* size, void* buffer, int32_t startStep,
                               int32_t steps) {
  LocatedFile file;
  ZT_TRY(ProgramNameCheck(drive, name, file));
  if (IsWholeFile(startStep, steps)) return WholeFileRead(*this, file, *size, buffer);

  ZT_TRY(StartStepCheck(startStep));
  ZT_TRY(StepCountCheck(steps));
  return WithProgram(*this, file, [&](const FileHeaderLengths& lengths) {
    uint32_t count = 0;
    ZT_TRY(StepRangeCheck(startStep, steps, lengths.Steps, count));
    return ProgramDataReadLoop(*this, file, StepPosition(startStep), count, *size, buffer);
  });
}

Result CompatUnit::ProgramWrite(uint32_t drive, const char* name, int32_t size, const void* data, int32_t startStep,
                                int32_t steps, int32_t reserveSteps) {
  LocatedFile file;
  ZT_TRY(ProgramNameCheck(drive, name, file));
  if (IsWholeFile(startStep, steps)) {
    uint32_t fileSize = 0;
    ZT_TRY(ProgramFileSizeGet(size, reserveSteps, fileSize));
    return ProgramWriteExec(*this, drive, name, fileSize, size, data);
  }

  ZT_TRY(StartStepCheck(startStep));
  ByteView stepData;
  ZT_TRY(StepDataCheck(size, data, steps, stepData));
  return WithProgram(*this, file, [&](const FileHeaderLengths& lengths) -> Result {
    if (static_cast<uint32_t>(startStep) >= lengths.Steps) return UNIT_E_PROGRAM_ARG;
    ZT_TRY(ProgramFileWriteLoop(*this, file, StepPosition(startStep), stepData));
    return FileStampWrite(*this, file);
  });
}

Result CompatUnit::ProgramSizeRead(uint32_t drive, const char* name, uint32_t* size) {
  LocatedFile file;
  ZT_TRY(ProgramNameCheck(drive, name, file));
  const auto measure = [&](const FileHeaderLengths& lengths) { return ProgramStepBytesGet(lengths, *size); };
  return Completed(*this, ProgramQuery(*this, file, measure));
}

Result CompatUnit::ProgramRunSizeRead(uint32_t drive, const char* name, uint32_t* freeSteps) {
  LocatedFile file;
  ZT_TRY(ProgramNameCheck(drive, name, file));
  const auto measure = [&](const FileHeaderLengths& lengths) {
    return ProgramFreeStepsGet(lengths, file.Size, *freeSteps);
  };
  return Completed(*this, ProgramQuery(*this, file, measure));
}

}  // namespace ztunit

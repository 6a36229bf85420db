// Reading, writing and changing the parts of an SFC program. This layer's commands count steps from the start of the
// program, so each operation first asks where its part begins.
#include "base/allocation.h"
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/device_access.h"
#include "protocol/compat/programs/access.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// The numbers that a kind does not use must be 0.
Result PositionCheck(const ProgramStepRecord& position) {
  switch (position.Kind) {
    case PROGRAM_STEP_WHOLE:
      if (position.Block != 0) return UNIT_E_SFC_BLOCK;
      [[fallthrough]];
    case PROGRAM_STEP_BLOCK:
      return position.Step == 0 ? Success : UNIT_E_SFC_STEP;
    case PROGRAM_STEP_SFC_STEP:
      return Success;
    default:
      return UNIT_E_SFC_KIND;
  }
}

// These operations announce their own requests even inside another operation.
void StepRequestsAnnounce(CompatUnit& unit, uint32_t steps) {
  if (unit.Status.ProgressMode) unit.Status.ProgressTotal = DivideUp(steps, unit.Limits.DwordCountMax);
}

Result StoppedCheck(CompatUnit& unit) {
  constexpr uint16_t StateMask = 0xF;
  constexpr uint16_t Running = 0;
  constexpr uint16_t StepRunning = 1;

  const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
  uint16_t status = 0;
  ZT_TRY(DeviceWordsRead(unit, "SD203", std::span(&status, 1)));
  if ((status & StateMask) == Running) return UNIT_E_CPU_RUNNING;
  return (status & StateMask) == StepRunning ? UNIT_E_SFC_WRITE_STATE : Success;
}

Result ProgramBytesRead(CompatUnit& unit, uint32_t drive, const char* name, uint32_t offset, ByteSpan data) {
  uint32_t count = 0;
  if (data.empty()) return Success;
  return unit.FilePartsRead(drive, name, FILE_TYPE_VPG, offset, data.size(), &count, data.data());
}

// A part of another length moves everything behind it, so the whole program is written anew around it.
Result PartReplace(CompatUnit& unit, const LocatedFile& file, const char* name, const SfcPart& part, ByteView data,
                   int32_t reserveSteps) {
  if (data.size() % StepSize != 0) return UNIT_E_SIZE;
  ZT_TRY(StoppedCheck(unit));
  FileHeaderLengths lengths;
  ZT_TRY(ProgramSizeGet(unit, file, lengths));
  const uint64_t partEnd = lengths.StepOffset(uint64_t{part.Start} + part.Steps);
  if (partEnd > lengths.Used() || lengths.Used() > std::min(file.Size, StatedSizeMax)) return UNIT_E_REPLY_INVALID;

  const auto head = static_cast<uint32_t>(lengths.StepOffset(part.Start));
  const auto tail = static_cast<uint32_t>(lengths.Used() - partEnd);
  ByteVector image;
  ZT_TRY(Allocate(image, uint64_t{head} + data.size() + tail));
  const uint32_t limit = unit.Limits.ByteCountMax;
  unit.Status.Expect(DivideUp(head, limit) + DivideUp(tail, limit) + DivideUp(image.size(), limit));

  ZT_TRY(ProgramBytesRead(unit, file.Drive, name, 0, ByteSpan(image).first(head)));
  StoreU32(image, lengths.StepCountOffset(), lengths.Steps - part.Steps + data.size() / StepSize);
  std::copy(data.begin(), data.end(), image.begin() + head);
  ZT_TRY(ProgramBytesRead(unit, file.Drive, name, static_cast<uint32_t>(partEnd), ByteSpan(image).last(tail)));
  return unit.ProgramWrite(file.Drive, name, image.size(), image.data(), 0, AllSteps, reserveSteps);
}

}  // namespace

Result CompatUnit::SfcProgramRead(uint32_t drive, const char* name, uint32_t* size, void* buffer,
                                  ProgramStepRecord position, int32_t steps) {
  if (position.Kind == PROGRAM_STEP_WHOLE) {
    ZT_TRY(PositionCheck(position));
    return ProgramRead(drive, name, size, buffer, position.StartStep, steps);
  }
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(PositionCheck(position));
  ZT_TRY(StepCountCheck(steps));

  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, name, ProgramExtension, file));
  *size = file.Size;
  SfcPart part;
  ZT_TRY(SfcDataRead(*this, file, position, part));
  uint32_t count = 0;
  ZT_TRY(StepRangeCheck(position.StartStep, steps, part.Steps, count));
  if (buffer == nullptr) {
    *size = count * StepSize;
    return Success;
  }
  return WithFileLock(*this, file, [&] {
    StepRequestsAnnounce(*this, count);
    return ProgramDataReadLoop(*this, file, StepPosition(part.Start + position.StartStep), count, *size, buffer);
  });
}

Result CompatUnit::SfcProgramWrite(uint32_t drive, const char* name, int32_t size, const void* data,
                                   ProgramStepRecord position, int32_t steps, int32_t reserveSteps) {
  if (position.Kind == PROGRAM_STEP_WHOLE) {
    ZT_TRY(PositionCheck(position));
    return ProgramWrite(drive, name, size, data, position.StartStep, steps, reserveSteps);
  }
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(PositionCheck(position));

  // Only a whole part may be replaced by nothing.
  const bool wholePart = IsWholeFile(position.StartStep, steps);
  ByteView stepData;
  if (!wholePart || size != 0) ZT_TRY(StepDataCheck(size, data, steps, stepData));

  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, name, ProgramExtension, file));
  SfcPart part;
  ZT_TRY(SfcDataRead(*this, file, position, part));
  if (position.StartStep >= part.Steps) return UNIT_E_PROGRAM_ARG;
  if (wholePart && static_cast<uint32_t>(size) != part.Steps * StepSize) {
    return PartReplace(*this, file, name, part, BytesAt(data, size), reserveSteps);
  }

  const uint32_t count = stepData.size() / StepSize;
  if (count > part.Steps - position.StartStep) return UNIT_E_SIZE;
  return WithFileLock(*this, file, [&] {
    StepRequestsAnnounce(*this, count);
    ZT_TRY(ProgramFileWriteLoop(*this, file, StepPosition(part.Start + position.StartStep), stepData));
    return FileStampWrite(*this, file);
  });
}

Result CompatUnit::SfcProgramRunWrite(uint32_t drive, const char* name, uint32_t, const void* oldData,
                                      ProgramStepRecord position, uint32_t oldSteps, const void* newData,
                                      uint32_t newSteps, uint32_t base, uint32_t reserved) {
  if (position.Kind == PROGRAM_STEP_WHOLE) {
    ZT_TRY(PositionCheck(position));
    return ProgramRunWrite(drive, name, oldData, position.StartStep, oldSteps, newData, newSteps, base, reserved);
  }
  StepChange change{position, oldData, oldSteps, newData, newSteps, base};
  ZT_TRY(DriveCheck(drive));
  ZT_TRY(change.Check());
  ZT_TRY(PositionCheck(position));

  LocatedFile file;
  ZT_TRY(FileLocate(*this, drive, name, ProgramExtension, file));
  SfcPart part;
  ZT_TRY(SfcDataRead(*this, file, position, part));
  const auto write = [&] {
    ZT_TRY(change.CheckWithin(part));
    change.Position = StepPosition(part.Start + position.StartStep);
    ZT_TRY(ProgramRunWrite3Step(*this, file, change));
    return FileStampWrite(*this, file);
  };
  return Completed(*this, WithFileLock(*this, file, write));
}

Result CompatUnit::SfcProgramReadEx(uint32_t drive, const char* name, uint32_t* size, void* buffer, int32_t startStep,
                                    int32_t steps) {
  return ProgramRead(drive, name, size, buffer, startStep, steps);
}

Result CompatUnit::SfcProgramWriteEx(uint32_t drive, const char* name, int32_t size, const void* data,
                                     int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t) {
  if (startStep != 0) return UNIT_E_PROGRAM_ARG;
  if (steps != AllSteps) return UNIT_E_SIZE;
  return ProgramWrite(drive, name, size, data, 0, AllSteps, reserveSteps);
}

Result CompatUnit::SfcProgramRunWriteEx(uint32_t drive, const char* name, uint32_t, uint32_t, uint32_t address,
                                        const void* oldData, uint32_t oldSteps, const void* newData, uint32_t newSteps,
                                        uint32_t base, uint32_t, uint32_t, uint32_t, int32_t) {
  return ProgramRunWrite(drive, name, oldData, address, oldSteps, newData, newSteps, base, 0);
}

}  // namespace ztunit

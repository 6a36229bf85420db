#include "protocol/main/programs/access.h"

#include <algorithm>

#include "base/allocation.h"

namespace ztunit {

Result ProgramNamesMake(uint32_t drive, const char* name, ProgramFile& program) {
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program.Path));
  program.Located.Drive = drive;
  return FileNameCheck(name, ProgramExtension, program.Located.Name);
}

Result ProgramSearch(MainUnit& unit, ProgramFile& program) {
  ZT_TRY(FileSearchCommand(unit, program.Path, program.Located.Number));
  return FileInformationReadCommand(unit, program.Path, program.Located.Number, program.Former);
}

Result ProgramLengthsRead(MainUnit& unit, const FilePath& file, FileHeaderLengths& lengths) {
  return WithOpenFile(unit, open_mode::Read, file,
                      [&](FileHandle handle) { return FileHeaderLengthsRead(unit, handle, lengths); });
}

Result PositionNormalize(ProgramStepRecord& position) {
  switch (position.Kind) {
    case PROGRAM_STEP_WHOLE:
      position.Block = 0;
      [[fallthrough]];
    case PROGRAM_STEP_BLOCK:
      position.Step = 0;
      [[fallthrough]];
    case PROGRAM_STEP_SFC_STEP:
      return Success;
    default:
      return UNIT_E_SFC_KIND;
  }
}

Result WholeWriteCheck(uint32_t drive, int32_t size, int32_t startStep, int32_t steps, int32_t reserveSteps,
                       uint32_t& fileSize) {
  ZT_TRY(DriveCheck(drive));
  if (startStep != 0) return UNIT_E_PROGRAM_ARG;
  if (steps != AllSteps) return UNIT_E_SIZE;
  return ProgramFileSizeGet(size, reserveSteps, fileSize);
}

ByteView FileImageEnlarge(const MainUnit& unit, ByteView data, uint32_t fileSize, ByteVector& room) {
  const uint32_t option = unit.PortOpenParameter.DeviceCheckOption;
  const bool wanted = InRange(option, 34, 37) || InRange(option, 65, 70);
  if (!wanted || data.size() >= fileSize || Allocate(room, fileSize) != Success) return data;
  std::copy(data.begin(), data.end(), room.begin());
  return room;
}

}  // namespace ztunit

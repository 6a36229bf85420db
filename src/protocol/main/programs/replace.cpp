// Writing a whole program into a controller that may be running.
#include "base/allocation.h"
#include "protocol/main/file_update.h"
#include "protocol/main/programs/access.h"
#include "protocol/main/programs/commands.h"
#include "protocol/main/programs/temporary_file.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

struct WholeWrite {
  uint32_t Drive;
  const char* Name;
  int32_t Size;
  const void* Data;
  int32_t StartStep;
  int32_t Steps;
  int32_t ReserveSteps;
  uint32_t Mode;
};

// Writes, stamps and closes the temporary file and puts it in place. It is gone afterwards, whatever the result.
Result TemporaryStore(MainUnit& unit, const FilePath& program, const std::optional<FileInformation>& former,
                      const FilePath& temporary, uint32_t fileSize, ByteView data, const Signals* signals) {
  const auto fill = [&](FileHandle handle) {
    const size_t announced = signals != nullptr ? signals->Bytes().size() : data.size();
    unit.Status.Expect(DivideUp(announced, unit.Limits.ByteCountMax) + 2);
    ByteVector room;
    ZT_TRY(FileWriteLoop(unit, handle, 0, FileImageEnlarge(unit, data, fileSize, room)));
    if (signals != nullptr) ZT_TRY(Command1833Loop(unit, handle, 0, signals->Bytes(), signals->Bits));
    return FileDateTimeSetNow(unit, temporary);
  };
  const Result written = WithOpenFile(unit, open_mode::Write, temporary, [&](FileHandle handle) {
    const Result filled = fill(handle);
    if (filled != Success && former) FileDateTimeChangeCommand(unit, program, former->Stamp);
    return filled;
  });
  ZT_TRY(TemporaryDeleteOnFailure(unit, temporary, written));
  return Completed(unit, TemporaryInstall(unit, program, temporary, fileSize));
}

// Controllers that take the program through a staging table need no bracket to be opened.
Result RunningProgramReplace(MainUnit& unit, const char* name, uint32_t fileSize, ByteView data,
                             const Signals* signals) {
  const bool staged = unit.Support.StagesPrograms();
  const bool bracketed = signals != nullptr ? !staged : unit.Support.BracketsProgramWrites();
  if (bracketed && !staged) {
    FilePath temporary;
    ZT_TRY(TemporaryNameMake(name, signals != nullptr, temporary));
    ZT_TRY(Command1713(unit, 0, temporary));
  }
  const Result written = CatchOutOfMemory([&] {
    return signals != nullptr ? unit.DriveFileWrite2(0, name, fileSize, data, *signals)
                              : unit.DriveFileWrite(0, name, fileSize, data);
  });
  return bracketed ? FirstFailure(written, Command1714(unit, 0)) : written;
}

Result WholeWriteRun(MainUnit& unit, const WholeWrite& write, const Signals* signals) {
  uint32_t fileSize = 0;
  ZT_TRY(WholeWriteCheck(write.Drive, write.Size, write.StartStep, write.Steps, write.ReserveSteps, fileSize));
  const ByteView data = BytesAt(write.Data, write.Size);

  bool running = false;
  if (write.Drive == 0) ZT_TRY(CpuRunningRead(unit, running));
  if (!running) return unit.ProgramFileWriteSequence(write.Drive, write.Name, fileSize, data);
  if (write.Mode != ForceMode) return UNIT_E_CPU_RUNNING;
  return RunningProgramReplace(unit, write.Name, fileSize, data, signals);
}

}  // namespace

Result MainUnit::DriveFileWrite(uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  FilePath program;
  FilePath temporary;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program));
  ZT_TRY(TemporaryNameMake(name, false, temporary));
  std::optional<FileInformation> former;
  ZT_TRY(TemporaryCreateAnywhere(*this, program, fileSize, temporary, former));
  return TemporaryStore(*this, program, former, temporary, fileSize, data, nullptr);
}

Result MainUnit::DriveFileWrite2(uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                                 const Signals& signals) {
  FilePath program;
  FilePath temporary;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program));
  ZT_TRY(TemporaryNameMake(name, true, temporary));
  ZT_TRY(TemporaryCreateIfRoom(*this, temporary, fileSize, UNIT_E_DRIVE_SPACE));
  FileUpdate update(*this, program);
  ZT_TRY(TemporaryDeleteOnFailure(*this, temporary, update.StampKeep()));
  return TemporaryStore(*this, program, update.Former(), temporary, fileSize, data, &signals);
}

Result MainUnit::ProgramWrite2(uint32_t drive, const char* name, int32_t size, const void* data, int32_t startStep,
                               int32_t steps, int32_t reserveSteps, uint32_t mode) {
  return WholeWriteRun(*this, {drive, name, size, data, startStep, steps, reserveSteps, mode}, nullptr);
}

Result MainUnit::ProgramWriteSignal(uint32_t drive, const char* name, int32_t size, const void* data, int32_t startStep,
                                    int32_t steps, int32_t reserveSteps, uint32_t mode, uint32_t signalMode,
                                    uint32_t signalWords, const void* signalData, uint32_t signalFlag,
                                    uint32_t signalBits) {
  const Signals signals{signalWords, signalData, signalFlag, signalBits};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (!wanted) return ProgramWrite2(drive, name, size, data, startStep, steps, reserveSteps, mode);
  if (!Support.TakesProgramSignals()) return UNIT_E_CPU_FUNCTION;
  return WholeWriteRun(*this, {drive, name, size, data, startStep, steps, reserveSteps, mode}, &signals);
}

Result MainUnit::SfcProgramWriteEx(uint32_t drive, const char* name, int32_t size, const void* data, int32_t startStep,
                                   int32_t steps, int32_t reserveSteps, uint32_t mode) {
  return ProgramWrite2(drive, name, size, data, startStep, steps, reserveSteps, mode);
}

}  // namespace ztunit

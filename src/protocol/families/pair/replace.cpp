// Writing a whole program into a pair. While either system runs, it goes through a temporary file on both.
#include "base/allocation.h"
#include "protocol/compat/device_access.h"
#include "protocol/compat/drive_table.h"
#include "protocol/families/pair/file_steps.h"
#include "protocol/families/pair/programs.h"
#include "protocol/families/pair/writes.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/programs/access.h"
#include "protocol/main/programs/commands.h"
#include "protocol/main/programs/temporary_file.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

struct NewProgram {
  uint32_t Drive;
  const char* Name;
  uint32_t FileSize;
  ByteView Data;
  const Signals* SignalStates;  // null for none
};

// A bracket that an earlier write has left open is taken over.
Result BracketOpen(MainUnit& unit, const FilePath& temporary) {
  const Result result = Command1713(unit, 0, temporary);
  return EndCodeMatch(result, EndCode::ProgramWriteOpen) ? Command1713(unit, 1, temporary) : result;
}

Result RedundantCommand1714(PairWrite& pair) {
  return pair.OnBoth([&](size_t) { return Command1714(pair.Unit, 0); });
}

// The program on its way into both systems, inside the bracket.
class PairReplacement {
 public:
  PairReplacement(PairWrite& pair, const NewProgram& program, const FilePath& temporary)
      : pair_(pair), unit_(pair.Unit), new_(program), temporary_(temporary) {}

  Result Run() {
    ZT_TRY(FileOpenSequence(new_.Drive, new_.Name, FILE_TYPE_VPG, program_));
    ZT_TRY(Create());
    ZT_TRY(DeleteOnFailure(
        WithOpenFiles(pair_, open_mode::Write, temporary_, [&](const PairHandles& handles) { return Fill(handles); })));
    return Completed(unit_, Install());
  }

 private:
  Result FreeSizesRead(PerSystem<uint32_t>& sizes) {
    return pair_.InTurn([&](size_t system) { return DriveInformationCommand(unit_, temporary_.Drive, sizes[system]); });
  }

  Result ProgramSearch(PerSystem<FileInformation>& entries) {
    return pair_.InTurn([&](size_t system) { return FileInformationSearch(unit_, program_, entries[system]); });
  }

  Result CreateOnBoth() {
    return pair_.InTurn([&](size_t) { return TemporaryCreate(unit_, temporary_, new_.FileSize); },
                        [&](size_t) { return unit_.FileDeleteSafe(temporary_); });
  }

  // A card is tried only when the first system is short of room, and only for a program without signal states.
  Result Create() {
    PerSystem<uint32_t> free{};
    ZT_TRY(FreeSizesRead(free));
    if (free[0] >= new_.FileSize) {
      if (free[1] < new_.FileSize) return UNIT_E_NO_DRIVE;
      const Result created = CreateOnBoth();
      if (!EndCodeMatch(created, EndCode::DriveFull)) return created;
      pair_.Forgive();
    }
    return new_.SignalStates != nullptr ? UNIT_E_DRIVE_SPACE : CreateOnCard();
  }

  Result CreateOnCard() {
    PerSystem<FileInformation> entries;
    if (const Result failure = ProgramSearch(entries))
      return EndCodeMatch(failure, EndCode::FileAbsent) ? UNIT_E_NO_DRIVE : failure;

    PerSystem<uint32_t> free{};
    temporary_.Drive = 1;
    if (FreeSizesRead(free) != Success) {
      pair_.Forgive();
      temporary_.Drive = 2;
      if (FreeSizesRead(free) != Success) return UNIT_E_NO_DRIVE;
      ZT_TRY(RomRefuse());
    }
    return std::min(free[0], free[1]) < new_.FileSize ? UNIT_E_NO_DRIVE : CreateOnBoth();
  }

  Result RomRefuse() {
    PerSystem<DriveTable> tables;
    ZT_TRY(pair_.InTurn([&](size_t system) { return DriveTableRead(unit_, tables[system]); }));
    const auto isRom = [&](const DriveTable& table) { return table.Medium(temporary_.Drive) == DriveTable::FlashRom; };
    if (std::none_of(tables.begin(), tables.end(), isRom)) return Success;
    RedundantCommand1714(pair_);
    return UNIT_E_NO_DRIVE;
  }

  Result Fill(const PairHandles& handles) {
    const Signals* const signals = new_.SignalStates;
    const size_t announced = signals != nullptr ? signals->Bytes().size() : new_.Data.size();
    unit_.Status.Expect(2 * (DivideUp(announced, unit_.Limits.ByteCountMax) + 2));

    ByteVector room;
    const ByteView image = FileImageEnlarge(unit_, new_.Data, new_.FileSize, room);
    ZT_TRY(pair_.InTurn([&](size_t system) { return FileWriteLoop(unit_, handles[system], 0, image); }));
    if (signals != nullptr) {
      ZT_TRY(pair_.InTurn(
          [&](size_t system) { return Command1833Loop(unit_, handles[system], 0, signals->Bytes(), signals->Bits); }));
    }
    return RedundantFileDateTimeSetNow(pair_, temporary_);
  }

  // The temporary file is gone afterwards, whatever the result.
  Result Install() {
    PerSystem<FileInformation> entries;
    const Result found = ProgramSearch(entries);
    if (EndCodeMatch(found, EndCode::FileAbsent)) {
      pair_.Forgive();
      return DeleteOnFailure(pair_.InTurn([&](size_t) { return FileCommand1823(unit_, program_, temporary_); }));
    }
    ZT_TRY(DeleteOnFailure(found));
    const Result copied = CopyOver(std::min(entries[0].Size, entries[1].Size));
    return FirstFailure(copied, RedundantFileDelete(pair_, temporary_));
  }

  Result CopyOver(uint32_t smallerSize) {
    if (temporary_.Drive != 0 && smallerSize < new_.FileSize) {
      ZT_TRY(pair_.InTurn([&](size_t) { return FileCommand182D(unit_, program_, new_.FileSize); }));
    }
    return pair_.InTurn([&](size_t) { return FileCommand182E(unit_, program_, temporary_); });
  }

  Result DeleteOnFailure(Result step) {
    if (step != Success) RedundantFileDelete(pair_, temporary_);
    return step;
  }

  PairWrite& pair_;
  MainUnit& unit_;
  const NewProgram& new_;
  FilePath program_;
  FilePath temporary_;
};

Result RedundantDriveFileWrite(PairWrite& pair, const NewProgram& program) {
  MainUnit& unit = pair.Unit;
  if (program.SignalStates != nullptr) ZT_TRY(RedundantSupportCheck(pair, &Capabilities::TakesProgramSignals));
  FilePath temporary;
  ZT_TRY(TemporaryNameMake(program.Name, program.SignalStates != nullptr, temporary));
  ZT_TRY(
      pair.InTurn([&](size_t) { return BracketOpen(unit, temporary); }, [&](size_t) { return Command1714(unit, 0); }));
  const Result written = CatchOutOfMemory([&] { return PairReplacement(pair, program, temporary).Run(); });
  return FirstFailure(written, RedundantCommand1714(pair));
}

Result SingleDriveFileWrite(MainUnit& unit, const NewProgram& program) {
  FilePath temporary;
  ZT_TRY(TemporaryNameMake(program.Name, program.SignalStates != nullptr, temporary));
  ZT_TRY(BracketOpen(unit, temporary));
  const Result written = CatchOutOfMemory([&] {
    return program.SignalStates != nullptr
               ? unit.DriveFileWrite2(0, program.Name, program.FileSize, program.Data, *program.SignalStates)
               : unit.DriveFileWrite(0, program.Name, program.FileSize, program.Data);
  });
  return FirstFailure(written, Command1714(unit, 0));
}

Result EitherRunningRead(MainUnit& unit, PairMode mode, bool& running) {
  const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
  if (mode != PairMode::Paired) return CpuRunningRead(unit, running);
  const uint32_t switches = unit.Pair.Switches;
  for (const uint16_t destination : {io::OwnCpu, io::OtherSystem}) {
    const DestinationScope system(unit, SystemDestination(unit, destination, switches), true);
    ZT_TRY(CpuRunningRead(unit, running));
    if (running) break;
  }
  return Success;
}

Result NewProgramWrite(MainUnit& unit, const NewProgram& program, uint32_t writeMode) {
  PairMode mode{};
  bool running = false;
  if (program.Drive == 0) {
    ZT_TRY(RedundantModeRead(unit, mode));
    ZT_TRY(EitherRunningRead(unit, mode, running));
  }
  if (!running) {
    return LongWrite(unit, Resolve::SidesAndSystems, DivideUp(program.Data.size(), unit.Limits.ByteCountMax), [&] {
      return unit.ProgramFileWriteSequence(program.Drive, program.Name, program.FileSize, program.Data);
    });
  }
  if (writeMode != ForceMode) return UNIT_E_CPU_RUNNING;
  if (mode == PairMode::Paired)
    return OnPair(unit, [&](PairWrite& pair) { return RedundantDriveFileWrite(pair, program); });
  return OnChosenSystem(unit, Resolve::SidesAndSystems, [&] { return SingleDriveFileWrite(unit, program); });
}

}  // namespace

Result ProgramWrite2VnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                         int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode) {
  uint32_t fileSize = 0;
  ZT_TRY(WholeWriteCheck(drive, size, startStep, steps, reserveSteps, fileSize));
  return NewProgramWrite(unit, {drive, name, fileSize, BytesAt(data, size), nullptr}, mode);
}

Result ProgramWriteSignalVnKR(MainUnit& unit, uint32_t drive, const char* name, int32_t size, const void* data,
                              int32_t startStep, int32_t steps, int32_t reserveSteps, uint32_t mode,
                              uint32_t signalMode, uint32_t signalWords, const void* signalData, uint32_t signalFlag,
                              uint32_t signalBits) {
  const Signals signals{signalWords, signalData, signalFlag, signalBits};
  bool wanted = false;
  ZT_TRY(signals.Wanted(signalMode, wanted));
  if (wanted && !unit.Support.TakesProgramSignals()) return UNIT_E_CPU_FUNCTION;
  uint32_t fileSize = 0;
  ZT_TRY(WholeWriteCheck(drive, size, startStep, steps, reserveSteps, fileSize));
  return NewProgramWrite(unit, {drive, name, fileSize, BytesAt(data, size), wanted ? &signals : nullptr}, mode);
}

}  // namespace ztunit

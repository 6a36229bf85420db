#include "protocol/families/programs/run_writes.h"

#include "base/allocation.h"
#include "protocol/compat/work_devices.h"
#include "protocol/families/file_image.h"
#include "protocol/main/drive_commands.h"
#include "protocol/main/file_update.h"
#include "protocol/main/programs/access.h"
#include "protocol/main/programs/block_file.h"
#include "protocol/main/programs/temporary_file.h"
#include "protocol/main/session/credentials.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint8_t ProgramKindBlock = 3;
constexpr uint32_t ProgramStagingStart = 14;
constexpr uint32_t ProgramStagingHead = 8;

Result Command1715(MainUnit& unit, uint8_t value, const FilePath& program) {
  Request request(unit, command::StagedProgramWrite1);
  request.Keyword(program.Drive).U8(value).U8(0).U16(program.Drive).Bytes(CountedText(program.Text));
  LoginInformationMake(unit, request, Credential::Password);
  return request.Exchange();
}

Result Command1716(MainUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  Request request(unit, command::StagedProgramData);
  request.U16(table).U16(0).U32(start).U16(words.size() / 2).Bytes(words);
  return request.Exchange();
}

Result Command1717(MainUnit& unit, uint32_t steps) {
  Request request(unit, command::StagedProgramWrite2);
  request.U32(steps);
  return request.Exchange();
}

// Images are staged in pieces of the byte limit.
uint32_t ImageWordsMax(const MainUnit& unit) { return std::max(unit.Limits.ByteCountMax / 2, 1u); }

Result Command1716Loop(MainUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  return Transfer(unit, words.size() / 2, ImageWordsMax(unit),
                  [&](Piece piece) { return Command1716(unit, table, start + piece.Offset, piece.Of(words, 2)); });
}

// A header block can mark a program as one that only some controllers replace while they run.
Result ProgramKindCheck(const MainUnit& unit, ByteView data) {
  if (unit.Support.ReplacesAnyProgram()) return Success;
  const ByteView block = FileHeaderBlockFind(ProgramKindBlock, data);
  return block.size() > 2 && (block[2] & 1) == 0 ? UNIT_E_CPU_FUNCTION : Success;
}

// These targets only replace a program; they cannot add one while they run.
Result ExistingProgramSearch(MainUnit& unit, const FilePath& program, FileInformation& information) {
  const Result found = FileInformationSearch(unit, program, information);
  return EndCodeMatch(found, EndCode::FileAbsent) ? UNIT_E_PROGRAM_FILE : found;
}

Result ProgramStage(MainUnit& unit, const FilePath& program, ByteView image, ByteView signals) {
  ZT_TRY(Command1715(unit, 0, program));
  const uint64_t signalOffset = uint64_t{ProgramStagingHead} + image.size();
  ByteVector staged;
  ZT_TRY(Allocate(staged, signalOffset + signals.size()));
  Writer(staged).U32(signals.empty() ? 0 : signalOffset).U32(signals.size()).Bytes(image).Bytes(signals);
  ZT_TRY(Command1716Loop(unit, work_table::StagedProgram, ProgramStagingStart, staged));
  return Command1717(unit, image.size() / StepSize);
}

// The reserve between the data and the trailer need not be sent, unless the footer has moved to its end.
Result TemporaryFill(MainUnit& unit, FileHandle handle, const FilePath& temporary, ByteView image, uint32_t dataLength,
                     uint32_t fileSize, const Signals& signals) {
  const uint32_t restStart = FileMarksFind(image).Footer ? dataLength : fileSize;
  const ByteView rest = image.subspan(restStart);
  const uint32_t limit = unit.Limits.ByteCountMax;
  unit.Status.Expect(DivideUp(dataLength, limit) + DivideUp(rest.size(), limit) +
                     DivideUp(signals.Bytes().size(), limit) + 2);

  ZT_TRY(FileWriteLoop(unit, handle, 0, image.first(dataLength)));
  ZT_TRY(FileWriteLoop(unit, handle, restStart, rest));
  ZT_TRY(Command1833Loop(unit, handle, 0, signals.Bytes(), signals.Bits));
  ZT_TRY(FileDateTimeSetNow(unit, temporary));
  unit.Status.Step();
  return Success;
}

Result BlockFileStage(MainUnit& unit, const BlockChanges& changes, const std::optional<BlockFileExtra>& extra) {
  // The controller is asked for its layout like any other, but always takes the long entries.
  BlockFileLayout unused{};
  ZT_TRY(BlockFileLayoutRead(unit, unused));
  ByteVector image;
  ZT_TRY(BlockFileImageMake({StagingStart * 2, BlockChanges::LongEntrySize}, changes, extra, image));
  return RunWriteSendLoop(unit, work_table::BlockRunWrite, StagingStart, image, ImageWordsMax(unit));
}

}  // namespace

Result DriveFileWriteTn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  return DriveFileWrite2Tn(unit, drive, name, fileSize, data, {});
}

Result DriveFileWrite2Tn(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                         const Signals& signals) {
  FilePath program;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program));
  if (!unit.Support.StagesPrograms()) return UNIT_E_CPU_FUNCTION;
  ZT_TRY(ProgramKindCheck(unit, data));
  ByteVector image;
  ZT_TRY(unit.FileWriteExecute(0, fileSize, data, image));
  // The table takes whole words, and no byte of a program is left behind.
  if (image.size() % 2 != 0) return UNIT_E_SIZE;

  uint32_t freeSize = 0;
  ZT_TRY(DriveInformationCommand(unit, 0, freeSize));
  FileInformation former;
  ZT_TRY(ExistingProgramSearch(unit, program, former));
  if (uint64_t{freeSize} + former.Size < image.size()) return UNIT_E_NO_DRIVE;

  FileUpdate update(unit, program);
  update.Keep(former);
  ZT_TRY(update.Open());
  ZT_TRY(update.Check(ProgramStage(unit, program, image, signals.Bytes())));
  ZT_TRY(update.Check(FileDateTimeSetNow(unit, program)));
  return Completed(unit, unit.FileCloseSafe(update.Handle(), 0));
}

Result DriveFileWriteV0K(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data) {
  return DriveFileWrite2V0K(unit, drive, name, fileSize, data, {});
}

Result DriveFileWrite2V0K(MainUnit& unit, uint32_t drive, const char* name, uint32_t fileSize, ByteView data,
                          const Signals& signals) {
  ZT_TRY(ProgramKindCheck(unit, data));
  FilePath program;
  ZT_TRY(FileOpenSequence(drive, name, FILE_TYPE_VPG, program));
  FileInformation information;
  ZT_TRY(ExistingProgramSearch(unit, program, information));
  ByteVector image;
  ZT_TRY(unit.FileWriteExecute(0, fileSize, data, image));

  FilePath temporary;
  ZT_TRY(TemporaryNameMake(name, signals.Data != nullptr, temporary));
  ZT_TRY(TemporaryCreateIfRoom(unit, temporary, image.size(), UNIT_E_NO_DRIVE));
  Result result = WithOpenFile(unit, open_mode::Write, temporary, [&](FileHandle handle) {
    return TemporaryFill(unit, handle, temporary, image, data.size(), fileSize, signals);
  });
  if (result == Success) result = FileInformationSearch(unit, program, information);
  if (result == Success) result = FileCommand182E(unit, program, temporary);
  return Completed(unit, FirstFailure(result, unit.FileDeleteSafe(temporary)));
}

Result VMBFileWriteTn(MainUnit& unit, const BlockChanges& changes) { return BlockFileStage(unit, changes, {}); }

Result RedundantVMBFileWriteTn(MainUnit& unit, const BlockChanges& changes, const Signals& signals) {
  return BlockFileStage(unit, changes, BlockFileExtra{BlockFileExtra::SignalStates, signals.Bytes()});
}

}  // namespace ztunit

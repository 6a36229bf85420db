// Writing one block of an SFC program while the controller runs it.
#include "base/allocation.h"
#include "protocol/families/programs/run_writes.h"
#include "protocol/main/programs/run_write_steps.h"
#include "protocol/program_step.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"
#include "protocol/work_tables.h"

namespace ztunit {
namespace {

constexpr int32_t OptionMax = 2;
constexpr int32_t BlockStepsMax = 32768;
constexpr uint32_t BlockStagingStart = 14;
constexpr uint32_t BlockHeadSize = 52;
constexpr uint32_t NoErrorDetail = 0xFFFFFFFF;

struct SfcBlockChange {
  int32_t Block;
  int32_t Option1;
  int32_t Option2;
  SfcBlockRecord Record;
  const void* Data;
  int32_t Steps;

  Result Check() const {
    if (!InRange(Block, 0, SfcBlockCount - 1)) return UNIT_E_SFC_BLOCK;
    if (!InRange(Option1, 0, OptionMax)) return UNIT_E_SFC_OPTION;
    if (!InRange(Option2, 0, OptionMax)) return UNIT_E_SFC_OPTION2;
    return InRange(Steps, 0, BlockStepsMax) ? Success : UNIT_E_SIZE;
  }
};

// Makes the block effective, and so is never repeated. The controller's verdict on the block is in the reply's data. A
// link may pass on a reply that came with a cancel; when that reply is too short to read, the cancel is the answer.
Result SfcBlockRunWriteCommand2(MainUnit& unit, uint32_t& errorDetail) {
  errorDetail = NoErrorDetail;
  Request request(unit, command::SfcBlockRunWrite2);
  request.Keyword(0);
  ZT_TRY(request.ExchangeOnce());
  Reader reply = request.Reply();
  const uint16_t endCode = reply.U16();
  const Result read = endCode == 0 ? reply.Check() : reply.Skip(2).Read(errorDetail);
  if (read != Success) return FirstFailure(unit.CancelCheck(), read);
  return EndCodeResult(ENDCODE_BASE_MAIN, endCode);
}

Result SfcBlockRunWriteCommand3(MainUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  Request request(unit, command::WorkDeviceLongWrite);
  request.U16(table).U32(start).U16(words.size() / 2).Bytes(words);
  return request.Exchange();
}

Result SfcBlockRunWriteStep2(MainUnit& unit, const SfcBlockChange& change) {
  const ByteView steps = BytesAt(change.Data, change.Steps * StepSize);
  ByteVector staged;
  ZT_TRY(Allocate(staged, BlockHeadSize + steps.size()));
  Writer writer(staged);
  writer.U16(change.Option1).U16(change.Option2).Zeros(4).U32(change.Steps).Zeros(2).U16(change.Block);
  writer.Put(change.Record).Bytes(steps);
  return ForEachPiece(staged.size() / 2, unit.Limits.WordCountMax, [&](Piece piece) {
    return SfcBlockRunWriteCommand3(unit, work_table::SfcBlockRunWrite, BlockStagingStart + piece.Offset,
                                    piece.Of(ByteView(staged), 2));
  });
}

Result SfcBlockRunWriteStep(MainUnit& unit, FileHandle handle, const PaddedName& name, const SfcBlockChange& change,
                            uint32_t& errorDetail) {
  // A block that has begun is withdrawn until 17 21 makes it effective, also when a cancel took the begin's answer.
  bool begun = false;
  Result result = SfcBlockRunWriteCommand(unit, handle, name, begun);
  if (result == Success) result = SfcBlockRunWriteStep2(unit, change);
  if (result != Success) {
    if (begun) {
      const CancelPause held(unit);
      SfcBlockRunWriteCommand(unit, ChangePhase::Withdraw, handle, name);
    }
    return result;
  }
  return SfcBlockRunWriteCommand2(unit, errorDetail);
}

// Unlike the other writes during RUN, this one keeps the file open while it is enlarged for the second try.
Result OpenProgramChange(MainUnit& unit, FileHandle handle, const ProgramFile& program, const SfcBlockChange& change,
                         const RunWriteOptions& options, uint32_t& errorDetail) {
  const auto write = [&] { return SfcBlockRunWriteStep(unit, handle, program.Located.Name, change, errorDetail); };
  const auto restoreStamp = [&] { FileDateTimeChangeCommand(unit, program.Path, program.Former.Stamp); };
  const auto resize = [&](int32_t bytes, bool& taken) {
    uint32_t size = 0;
    return FileInformationOffsetGet(unit, program.Path, program.Located.Number, bytes, size, taken);
  };
  int32_t growth = 0;  // once the controller has taken it
  // Gets through a held cancel: the shrink must follow the read of the size.
  const auto undo = [&] {
    const CancelPause held(unit);
    bool taken = false;
    if (growth != 0) resize(-growth, taken);
    restoreStamp();
  };

  Result result = write();
  if (options.Enlarges(result)) {
    restoreStamp();
    int32_t wanted = 0;
    ZT_TRY(options.GrowthGet(wanted));
    bool taken = false;
    const Result resized = resize(wanted, taken);
    if (taken) growth = wanted;
    if (resized != Success) {
      if (taken) undo();
      return resized;
    }
    result = write();
  }
  if (EndCodeGroupMatch(result, EndCodeGroup::Controller)) undo();
  ZT_TRY(result);
  return FileDateTimeSetNow(unit, program.Path);
}

}  // namespace

Result SfcBlockRunWriteTn(MainUnit& unit, uint32_t drive, const char* name, int32_t block, int32_t option1,
                          SfcBlockRecord record, int32_t option2, const void* data, int32_t steps, uint32_t mode,
                          int32_t enlargement, uint32_t* errorDetail) {
  const SfcBlockChange change{block, option1, option2, record, data, steps};
  const RunWriteOptions options{.Mode = mode, .NoCopy = 1, .Enlargement = enlargement};
  if (!unit.Support.TakesSfcBlocks()) return UNIT_E_CPU_FUNCTION;
  ZT_TRY(RunningDriveCheck(drive));
  ZT_TRY(change.Check());
  ZT_TRY(options.Check());

  ProgramFile program;
  ZT_TRY(ProgramNamesMake(drive, name, program));
  ZT_TRY(ProgramSearch(unit, program));
  const auto write = [&](FileHandle handle) {
    return OpenProgramChange(unit, handle, program, change, options, *errorDetail);
  };
  return Completed(unit, WithOpenFile(unit, open_mode::Write, program.Path, write));
}

}  // namespace ztunit

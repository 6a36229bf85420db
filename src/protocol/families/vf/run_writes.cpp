#include "protocol/families/vf/run_writes.h"

#include "base/allocation.h"
#include "protocol/compat/work_devices.h"
#include "protocol/families/vf/file_trailer.h"
#include "protocol/families/vf/files.h"
#include "protocol/main/programs/block_file.h"
#include "protocol/main/programs/run_write_sequence.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

// What a program file will hold, as the host says.
struct Contents {
  const void* Data;
  int32_t Size;

  // The CRC of the file that holds them in `room` bytes.
  Result CrcGet(int64_t room, uint32_t& crc) const {
    if (room < Size) return UNIT_E_SIZE;
    ByteVector image;
    ZT_TRY(vf_trailer::ImageMake(std::min<int64_t>(room, UINT32_MAX), BytesAt(Data, Size), image));
    crc = vf_trailer::CrcOf(image);
    return Success;
  }
};

Result RoomRead(MainUnit& unit, const FilePath& file, int64_t& room) {
  FileInformation information;
  ZT_TRY(FileInformationSearch(unit, file, information));
  // The CRC is computed over an image of this size.
  if (information.Size > StatedSizeMax) return UNIT_E_REPLY_INVALID;
  room = int64_t{information.Size} - vf_trailer::Size;
  return Success;
}

// Contents that are too long for the file are the controller's to refuse.
Result ChangedProgramCrc(MainUnit& unit, const FilePath& file, const Contents& changed, uint32_t& crc) {
  int64_t room = 0;
  ZT_TRY(RoomRead(unit, file, room));
  return changed.CrcGet(std::max<int64_t>(room, changed.Size), crc);
}

// Gives a running controller's file a size and the CRC that goes with it, and is never repeated. `taken` says whether
// the controller has taken them, also when a cancel took the place of its answer.
Result Command1835(MainUnit& unit, const FilePath& file, uint32_t size, uint32_t crc, bool& taken) {
  Request request(unit, command::RunFileSizeChangeVF);
  request.Drive(file.Drive).U32(size).Bytes(CountedText(file.Text)).U32(crc);
  const Result result = request.ExchangeOnce();
  taken = result == Success ||
          (result == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, request, command::RunFileSizeChangeVF));
  return result;
}

// The CRC is staged directly behind the `staged` bytes of a change.
Result CrcStage(MainUnit& unit, uint32_t table, size_t staged, uint32_t crc) {
  return RunWriteSend(unit, table, StagingStart + staged / 2, RecordBytes(crc));
}

Result ProgramBlockRunWriteVFStep(MainUnit& unit, const BlockChanges& changes, uint32_t crc) {
  BlockFileLayout layout{};
  ZT_TRY(BlockFileLayoutRead(unit, layout));
  ByteVector data;
  ZT_TRY(BlockFileImageMake(layout, changes, BlockFileExtra{BlockFileExtra::Crc, RecordBytes(crc)}, data));
  ByteVector image;
  ZT_TRY(vf_trailer::ImageMake(data.size(), data, image));
  return BlockFileStore(unit, image);
}

// The main layer's sequence, in which every change of the file's size or contents keeps its CRC right.
class CrcWrite : public ProgramRunWriteSequence {
 protected:
  CrcWrite(MainUnit& unit, const ProgramFile& program, const Contents& enlarged, const Contents& changed)
      : ProgramRunWriteSequence(unit, program), enlarged_(enlarged), changed_(changed) {}
  ~CrcWrite() = default;

  uint32_t changedCrc_ = 0;

 private:
  Result MemoryCheck() override { return Success; }
  Result ChangePrepare() override { return ChangedProgramCrc(unit_, program_.Path, changed_, changedCrc_); }

  Result Resize(int32_t growth, bool& taken) override {
    taken = false;
    int64_t room = 0;
    uint32_t enlargedCrc = 0;
    ZT_TRY(RoomRead(unit_, program_.Path, room));
    ZT_TRY(enlarged_.CrcGet(room + growth, enlargedCrc));
    ZT_TRY(FileCRCReadCommand(unit_, program_.Path, formerCrc_));
    return FileCRCReadStep(growth, enlargedCrc, taken);
  }

  // The file has had another CRC since Resize, even when its size stayed.
  void ResizeUndo(int32_t growth) override {
    bool taken = false;
    FileCRCReadStep(-growth, formerCrc_, taken);
  }

  Result FileCRCReadStep(int32_t growth, uint32_t crc, bool& taken) {
    uint32_t size = 0;
    ZT_TRY(FileGrownSizeRead(unit_, program_.Path, program_.Located.Number, growth, size));
    const Result result = Command1835(unit_, program_.Path, size, crc, taken);
    if (taken) grownSize_ = size;
    return result;
  }

  const Contents enlarged_;
  const Contents changed_;
  uint32_t formerCrc_ = 0;
};

class StepWrite final : public CrcWrite {
 public:
  StepWrite(MainUnit& unit, const ProgramFile& program, const StepChange& change, const Contents& enlarged,
            const Contents& changed)
      : CrcWrite(unit, program, enlarged, changed), change_(change) {}

 private:
  Result Change(bool& begun) override {
    ZT_TRY(ProgramRunWriteSend1(unit_, program_.Located, begun));
    ZT_TRY(RunWriteDataSendLoop(unit_, change_));
    ZT_TRY(CrcStage(unit_, work_table::RunWrite, change_.Old().size() + change_.New().size(), changedCrc_));
    return unit_.ProgramRunWriteSend2(change_);
  }
  Result Withdraw() override { return Command1701Ex(unit_, program_.Located); }

  const StepChange& change_;
};

class BlockWrite final : public CrcWrite {
 public:
  BlockWrite(MainUnit& unit, const ProgramFile& program, const BlockChanges& changes, const Contents& enlarged,
             const Contents& changed)
      : CrcWrite(unit, program, enlarged, changed), changes_(changes) {}

 private:
  Result Change(bool& begun) override {
    ZT_TRY(Command1711(unit_, program_.Located, begun));
    ZT_TRY(ProgramBlockRunWriteVFStep(unit_, changes_, changedCrc_));
    return unit_.ProgramBlockRunWriteSend2();
  }
  Result Withdraw() override { return Command1711(unit_, program_.Located, ChangePhase::Withdraw); }

  const BlockChanges& changes_;
};

}  // namespace

Result ProgramRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, const void* oldData, uint32_t address,
                           uint32_t oldSteps, const void* newData, uint32_t newSteps, uint32_t base, uint32_t, uint32_t,
                           uint32_t mode, uint32_t noCopy, int32_t enlargement, const void* enlarged,
                           int32_t enlargedSize, const void* changed, int32_t changedSize) {
  const StepChange change{StepPosition(address), oldData, oldSteps, newData, newSteps, base};
  const RunWriteOptions options{mode, noCopy, enlargement};
  ProgramFile program;
  ZT_TRY(StepWriteCheck(drive, name, change, options, program));
  if (enlargedSize < 0 || changedSize < 0) return UNIT_E_SIZE;
  ZT_TRY(ProgramSearch(unit, program));
  return Completed(unit,
                   StepWrite(unit, program, change, {enlarged, enlargedSize}, {changed, changedSize}).Run(options));
}

Result ProgramRandomRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, int32_t count, const void* entries,
                                 const void* changed, int32_t changedSize) {
  const RandomChanges changes{count, entries};
  ProgramFile program;
  ZT_TRY(RandomWriteCheck(drive, name, changes, program));
  if (changedSize < 0) return UNIT_E_SIZE;
  ZT_TRY(FileSearchCommand(unit, program.Path, program.Located.Number));

  // The CRC is known before the change begins, so that its failure leaves nothing begun.
  const auto write = [&](FileHandle) {
    uint32_t crc = 0;
    ZT_TRY(ChangedProgramCrc(unit, program.Path, {changed, changedSize}, crc));
    ZT_TRY(ProgramRandomRunWriteSend1(unit, program.Located));
    ZT_TRY(RandomRunWriteDataSendLoop(unit, changes));
    ZT_TRY(CrcStage(unit, work_table::RandomRunWrite, changes.Bytes().size(), crc));
    ZT_TRY(ProgramRandomRunWriteSend2(unit, changes));
    return FileDateTimeSetNow(unit, program.Path);
  };
  return Completed(unit, WithOpenFile(unit, open_mode::Write, program.Path, write));
}

Result ProgramBlockRunWriteVFVF(MainUnit& unit, uint32_t drive, const char* name, int32_t count,
                                const RunWriteBlock* blocks, uint32_t mode, uint32_t noCopy, int32_t enlargement,
                                const void* enlarged, int32_t enlargedSize, const void* changed, int32_t changedSize) {
  const RunWriteOptions options{mode, noCopy, enlargement};
  BlockLimits limits;
  ProgramFile program;
  ZT_TRY(BlockWriteCheck(unit, drive, name, count, options, limits, program));
  if (enlargedSize < 0 || changedSize < 0) return UNIT_E_SIZE;
  ZT_TRY(ProgramSearch(unit, program));
  BlockChanges changes;
  ZT_TRY(BlockChangesMake(unit, program, std::span(blocks, count), limits, changes));
  return Completed(unit,
                   BlockWrite(unit, program, changes, {enlarged, enlargedSize}, {changed, changedSize}).Run(options));
}

}  // namespace ztunit

// The active blocks and steps of an SFC program. The layers differ only in ProgramLocate and in where replies begin.
#include "protocol/compat/file_commands.h"
#include "protocol/program_step.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Writer& ProgramPut(Request& request, const LocatedFile& file) {
  return request.U16(file.Drive).U16(file.Number).Put(file.Name);
}

Result SfcActiveBlockReadSend(CompatUnit& unit, const LocatedFile& file, uint32_t first, ByteSpan blocks) {
  Request request(unit, command::SfcActiveBlockRead);
  ProgramPut(request, file).U16(first).U16(blocks.size() / 2);
  ZT_TRY(request.Exchange());
  return request.LayerReply().Skip(4).CopyTo(blocks);
}

// `steps` is a view of the reply.
Result SfcActiveStepReadSend(CompatUnit& unit, const LocatedFile& file, uint32_t block, ByteView& steps) {
  Request request(unit, command::SfcActiveStepRead);
  ProgramPut(request, file).U16(block);
  ZT_TRY(request.Exchange());
  Reader reply = request.LayerReply().Skip(2);
  const uint32_t count = reply.U16();
  if (count > SfcStepCount) return UNIT_E_REPLY_INVALID;
  steps = reply.Bytes(uint64_t{2} * count);
  return reply.Check();
}

}  // namespace

Result CompatUnit::SfcActiveBlockRead(uint32_t drive, const char* program, int32_t firstBlock, int32_t count,
                                      uint16_t* blocks) {
  if (drive != 0) return UNIT_E_DRIVE;
  if (!InRange(firstBlock, 0, SfcBlockCount - 1)) return UNIT_E_SFC_BLOCK;
  if (!InRange(count, 1, SfcBlockCount - firstBlock)) return UNIT_E_SIZE;
  LocatedFile file;
  ZT_TRY(ProgramLocate(program, file));
  return Transfer(*this, count, Limits.WordCountMax, [&](Piece piece) {
    return SfcActiveBlockReadSend(*this, file, firstBlock + piece.Offset, WordsAt(blocks + piece.Offset, piece.Count));
  });
}

Result CompatUnit::SfcActiveStepRead(uint32_t drive, const char* program, int32_t block, uint32_t first, int32_t* count,
                                     uint16_t* steps) {
  constexpr int32_t All = -1;
  if (drive != 0) return UNIT_E_DRIVE;
  if (!InRange(block, 0, SfcBlockCount - 1)) return UNIT_E_SFC_BLOCK;
  if (first >= SfcStepCount) return UNIT_E_SFC_STEP;
  if (*count < 1 && *count != All) return UNIT_E_SIZE;
  LocatedFile file;
  ZT_TRY(ProgramLocate(program, file));
  ByteView active;
  ZT_TRY(SfcActiveStepReadSend(*this, file, block, active));

  const int32_t available = static_cast<int32_t>(active.size() / 2) - static_cast<int32_t>(first);
  if (available < 1) return UNIT_E_SFC_STEP;
  if (*count == All || *count > available) *count = available;
  return Completed(*this, Reader(active, uint64_t{2} * first).CopyTo(WordsAt(steps, *count)));
}

}  // namespace ztunit

// Running an SFC program piece by piece, its break points and its debug status.
#include <bit>

#include "protocol/compat/work_devices.h"
#include "protocol/program_change.h"
#include "protocol/program_step.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr int32_t AllBlocks = 0xFFFF;
constexpr uint32_t BreakModeMax = 3;
constexpr int32_t BreakCountMax = 64;
constexpr uint32_t PassCountMax = 255;

Result BlockCheck(int32_t block) { return InRange(block, 0, SfcBlockCount - 1) ? Success : UNIT_E_SFC_BLOCK; }
Result StepCheck(int32_t step) { return InRange(step, 0, SfcStepCount - 1) ? Success : UNIT_E_SFC_STEP; }

Result BreakListCheck(uint32_t mode, int32_t count) {
  if (mode > BreakModeMax) return UNIT_E_MODE;
  return InRange(count, 0, BreakCountMax) ? Success : UNIT_E_SIZE;
}

Result BlockCommandSend(CompatUnit& unit, Command code, int32_t block, uint32_t mode) {
  Request request(unit, code);
  request.U16(mode).U16(block);
  return Completed(unit, request.Exchange());
}

Result StepCommandRun(CompatUnit& unit, Command code, int32_t block, int32_t step, uint32_t mode) {
  ZT_TRY(ForceModeCheck(mode));
  ZT_TRY(BlockCheck(block));
  ZT_TRY(StepCheck(step));
  Request request(unit, code);
  request.U16(mode).U16(block).U16(step);
  return Completed(unit, request.Exchange());
}

Result BreakListSend(CompatUnit& unit, Command code, uint32_t mode, int32_t count, ByteView list) {
  Request request(unit, code);
  request.U16(mode).U16(count).Bytes(list);
  return Completed(unit, request.Exchange());
}

// The debug status table: a head, then where each item lies in the debug area.
struct DebugHead {
  uint16_t Active;
  uint16_t Reserved[3];
  uint32_t ItemCount;
};

struct DebugItem {
  uint32_t Location;
  uint32_t Words;
};

constexpr std::array<uint32_t, 7> DebugItemWordsMax{130, 321, 3, 3, 3, 5, 3};

}  // namespace

Result CompatUnit::SfcBlockRun(int32_t block, uint32_t mode) {
  ZT_TRY(ForceModeCheck(mode));
  if (block != AllBlocks) ZT_TRY(BlockCheck(block));
  return BlockCommandSend(*this, command::SfcBlockRun, block, mode);
}

Result CompatUnit::SfcBlockEnd(int32_t block, uint32_t mode) {
  ZT_TRY(ForceModeCheck(mode));
  ZT_TRY(BlockCheck(block));
  return BlockCommandSend(*this, command::SfcBlockEnd, block, mode);
}

Result CompatUnit::SfcStepRun(int32_t block, int32_t step, uint32_t mode) {
  return StepCommandRun(*this, command::SfcStepRun, block, step, mode);
}

Result CompatUnit::SfcOneStepRun(int32_t block, int32_t step, uint32_t mode) {
  return StepCommandRun(*this, command::SfcOneStepRun, block, step, mode);
}

Result CompatUnit::SfcStepEnd(int32_t block, int32_t step, uint32_t mode) {
  return StepCommandRun(*this, command::SfcStepEnd, block, step, mode);
}

Result CompatUnit::SfcStepReset(int32_t block, int32_t step, uint32_t mode) {
  return StepCommandRun(*this, command::SfcStepReset, block, step, mode);
}

Result CompatUnit::SfcBlockBreakRegist(uint32_t mode, int32_t count, const uint16_t* blocks) {
  ZT_TRY(BreakListCheck(mode, count));
  for (const uint16_t block : std::span(blocks, count)) ZT_TRY(BlockCheck(block));
  return BreakListSend(*this, command::SfcBlockBreakRegist, mode, count, BytesAt(blocks, count * sizeof *blocks));
}

Result CompatUnit::SfcStepBreakRegist(uint32_t mode, int32_t count, const SfcStepBreak* breaks) {
  ZT_TRY(BreakListCheck(mode, count));
  for (const SfcStepBreak& entry : std::span(breaks, count)) {
    ZT_TRY(BlockCheck(entry.Block));
    ZT_TRY(StepCheck(entry.Step));
    if (!InRange(entry.PassCount, 1, PassCountMax)) return UNIT_E_SFC_BREAK_COUNT;
  }
  return BreakListSend(*this, command::SfcStepBreakRegist, mode, count, BytesAt(breaks, count * sizeof *breaks));
}

Result CompatUnit::SfcDebugStatusRead(uint32_t select, void* item0, void* item1, void* item2, void* item3, void* item4,
                                      void* item5, void* item6) {
  const std::array outputs{item0, item1, item2, item3, item4, item5, item6};
  const int selected = std::popcount(select & ((1u << outputs.size()) - 1));
  if (selected == 0) return UNIT_E_SFC_DEBUG;
  if (Status.ProgressMode) Status.ProgressTotal = 2 + selected;

  DebugHead head{};
  ZT_TRY(WorkDeviceDataRead(*this, work_table::SfcDebugStatus, 0, RecordBytes(head)));
  Status.Step();
  if (head.Active != 1 || head.ItemCount == 0) return UNIT_E_SFC_DEBUG;

  std::array<DebugItem, DebugItemWordsMax.size()> items{};
  const size_t itemCount = std::min<size_t>(head.ItemCount, items.size());
  const ByteSpan itemBytes = RecordBytes(items).first(itemCount * sizeof(DebugItem));
  ZT_TRY(WorkDeviceDataRead(*this, work_table::SfcDebugStatus, sizeof head / 2, itemBytes));
  Status.Step();

  for (size_t index = 0; index < items.size(); ++index) {
    if ((select >> index & 1) == 0) continue;
    if (index >= itemCount) return UNIT_E_SFC_DEBUG;
    const DebugItem& item = items[index];
    if (item.Words > DebugItemWordsMax[index]) return UNIT_E_REPLY_INVALID;
    ZT_TRY(SfcDebugStatusGet(*this, item.Location, BytesAt(outputs[index], item.Words * 2)));
    Status.Step();
  }
  return Success;
}

}  // namespace ztunit

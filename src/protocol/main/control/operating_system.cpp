// Replacing the controller's operating system and reading it back.
#include "protocol/main/control/operating_system.h"

#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

enum class WriteMode : uint16_t { Enter = 0, Leave = 0xFFFF };

Result BlockListExchange(Request& request, OSBlockList blocks) {
  constexpr uint16_t WholeImage = 0xFFFF;
  request.U16(blocks.empty() ? WholeImage : blocks.size()).Items(blocks);
  return request.Exchange();
}

Result EntriesTake(Reader reply, uint32_t entrySize, ByteVector& entries) {
  const ByteView bytes = reply.Bytes(uint64_t{reply.U16()} * entrySize);
  entries.assign(bytes.begin(), bytes.end());
  return reply.Check();
}

Result OSWriteModeCommand(MainUnit& unit, WriteMode mode, uint32_t* value) {
  Request request(unit, command::OSWriteMode);
  request.Put(mode);
  ZT_TRY(request.Exchange());
  return value != nullptr ? request.Reply().Read(*value) : Success;
}

Result OSCommand0D05(MainUnit& unit, uint16_t block, uint32_t address, ByteView data) {
  uint16_t sum = 0;
  for (Reader words(data); words.Remaining() > 0;) sum += words.U16();
  Request request(unit, command::OSDataWrite);
  request.U16(block).U32(address).U16(data.size() / 2).Bytes(data).U16(sum);
  return request.Exchange();
}

Result OSCommand0D07(MainUnit& unit, uint32_t block, uint32_t address, ByteSpan data) {
  Request request(unit, command::OSDataRead);
  request.U16(block).U32(address).U16(data.size() / 2);
  ZT_TRY(request.Exchange());
  Reader reply = request.Reply();
  return reply.U16() == data.size() / 2 ? reply.CopyTo(data) : UNIT_E_REPLY_INVALID;
}

Result EntryWrite(MainUnit& unit, const OSImageEntry& entry) {
  return ForEachPiece(entry.Count, unit.Limits.WordCountMax, [&](Piece piece) {
    const ByteView data = WordsAt(entry.Words + piece.Offset, piece.Count);
    return OSCommand0D05(unit, entry.Block, entry.Address + piece.Offset, data);
  });
}

}  // namespace

Result OSCommand0D01(MainUnit& unit, ByteVector& entries) {
  Request request(unit, command::OS0D01);
  ZT_TRY(request.Exchange());
  return EntriesTake(request.Reply(), 48, entries);
}

Result OSCommand0D03(MainUnit& unit, uint16_t value, ByteView asked, ByteVector& entries) {
  Request request(unit, command::OS0D03);
  request.U16(value).U16(asked.size() / 6).Bytes(asked);
  ZT_TRY(request.Exchange());
  return EntriesTake(request.Reply(), 12, entries);
}

Result OSCommand0D04(MainUnit& unit, OSBlockList blocks) {
  Request request(unit, command::OSWriteBegin);
  return BlockListExchange(request, blocks);
}

Result OSCommand0D06(MainUnit& unit, OSBlockList blocks, ByteVector* results) {
  Request request(unit, command::OSWriteFinish);
  ZT_TRY(BlockListExchange(request, blocks));
  return results != nullptr ? EntriesTake(request.Reply(), 4, *results) : Success;
}

Result MainUnit::OSWriteStart(uint32_t* value) {
  return Completed(*this, OSWriteModeCommand(*this, WriteMode::Enter, value));
}

// An image with a gap is never closed, so that the controller does not take it for whole.
Result MainUnit::OSWrite(int32_t count, const OSImageEntry* entries) {
  if (!InRange(count, 1, UINT16_MAX)) return UNIT_E_OS_WRITE_ARG;
  ZT_TRY(OSCommand0D04(*this, {}));
  for (int32_t i = 0; i < count; ++i) {
    ZT_TRY(EntryWrite(*this, entries[i]));
    Status.Report(i + 1, count);
  }
  return OSCommand0D06(*this, {}, nullptr);
}

Result MainUnit::OSWriteEnd() {
  ZT_TRY(OSWriteModeCommand(*this, WriteMode::Leave, nullptr));
  return Completed(*this, ValueSend(*this, command::RemoteReset, 1));
}

Result MainUnit::OSRead(uint32_t block, int32_t address, int32_t count, uint32_t* value, uint16_t* buffer) {
  if (!InRange(block, 1, UINT16_MAX)) return UNIT_E_OS_READ_ARG;
  if (address < 0) return UNIT_E_ADDRESS;
  if (buffer == nullptr) {
    *value = 0;
    return Success;
  }
  if (count < 1) return UNIT_E_SIZE;
  return ForEachPiece(count, Limits.WordCountMax, [&](Piece piece) {
    ZT_TRY(OSCommand0D07(*this, block, address + piece.Offset, WordsAt(buffer + piece.Offset, piece.Count)));
    Status.Report(piece.Offset + piece.Count, count);
    return Success;
  });
}

}  // namespace ztunit

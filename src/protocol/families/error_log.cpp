#include "protocol/families/error_log.h"

#include "base/allocation.h"
#include "platform/memory.h"
#include "protocol/compat/breakdown_history.h"
#include "protocol/compat/remote.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

constexpr uint32_t RecordSize = 64;
constexpr uint32_t LastLogNumber = 65534;

// The records read so far, and the number from which the log goes on.
struct LogExtract {
  ByteVector Room;
  uint32_t Count = 0;
  uint16_t Next = 0;
};

Result ErrorLogCheck(const MainUnit& unit) {
  constexpr uint32_t SupportsErrorLog = 0x800;
  return unit.Support.SupportFunction5 & SupportsErrorLog ? Success : UNIT_E_CPU_FUNCTION;
}

// Only one kind of log has records of a known size.
constexpr Result LogKindCheck(uint32_t kind) { return kind == 1 ? Success : UNIT_E_LOG_KIND; }

Result IntelligentUnitErrorLogDataReadCommand(MainUnit& unit, uint32_t asked, LogExtract& log, uint16_t& returned) {
  Request request(unit, command::ErrorLogDataRead);
  request.U16(log.Next).U16(asked);
  ZT_TRY(request.Exchange());
  Reader reply = request.Reply();
  uint16_t kind = 0, unused = 0;
  ZT_TRY(reply.Read(kind, returned, unused, log.Next));
  ZT_TRY(LogKindCheck(kind));
  if (returned > asked) return UNIT_E_REPLY_INVALID;
  return reply.CopyTo(Piece{log.Count, returned}.Of(ByteSpan(log.Room), RecordSize));
}

Result RecordsRead(MainUnit& unit, uint32_t perRequest, LogExtract& log) {
  const uint32_t wanted = log.Room.size() / RecordSize;
  while (log.Count < wanted) {
    const uint32_t asked = std::min(wanted - log.Count, perRequest);
    uint16_t returned = 0;
    ZT_TRY(IntelligentUnitErrorLogDataReadCommand(unit, asked, log, returned));
    log.Count += returned;
    ZT_TRY(unit.CancelCheck());
    // The last per cent is for the closing read of the log's state.
    unit.Status.Report(std::min(log.Count * 100 / wanted, 99u), 100);
    if (returned < asked) break;
  }
  return Success;
}

Result RecordsHandOver(const LogExtract& log, void*& records) {
  auto block = platform::TaskMemoryMake<uint8_t>(log.Count * RecordSize);
  if (!block) return UNIT_E_OUT_OF_MEMORY;
  std::copy_n(log.Room.begin(), log.Count * RecordSize, block.get());
  records = block.release();
  return Success;
}

}  // namespace

Result IntelligentUnitErrorLogCountReadTn(MainUnit& unit, uint32_t* kind, uint32_t* value1, uint32_t* value2) {
  ZT_TRY(ErrorLogCheck(unit));
  Request request(unit, command::ErrorLogCountRead);
  ZT_TRY(request.Exchange());
  uint16_t words[3]{};
  ZT_TRY(request.Reply().Read(words));
  *kind = words[0];
  *value1 = words[2];
  *value2 = words[1];
  return Success;
}

Result IntelligentUnitErrorLogDataReadTn(MainUnit& unit, int32_t first, int32_t* count, uint32_t* size, void** records,
                                         uint32_t* kind, uint32_t* value1, uint32_t* value2, uint32_t* next) {
  constexpr uint32_t ReplyHeadSize = 8;
  constexpr uint32_t PerRequestMax = 28;
  unit.CancelWithdraw();
  ZT_TRY(ErrorLogCheck(unit));
  if (!InRange(first, 1, LastLogNumber)) return UNIT_E_LOG_NUMBER;
  if (*count < 1) return UNIT_E_SIZE;

  uint32_t logKind = 0, unused = 0;
  ZT_TRY(IntelligentUnitErrorLogCountReadTn(unit, &logKind, &unused, &unused));
  ZT_TRY(LogKindCheck(logKind));
  if (unit.Limits.ByteCountMax < ReplyHeadSize + RecordSize) return UNIT_E_LOG_KIND;
  const uint32_t perRequest = std::min((unit.Limits.ByteCountMax - ReplyHeadSize) / RecordSize, PerRequestMax);
  LogExtract log{{}, 0, static_cast<uint16_t>(first)};
  ZT_TRY(Allocate(log.Room, uint64_t{std::min<uint32_t>(*count, LastLogNumber)} * RecordSize));

  const Result result = [&] {
    ZT_TRY(RecordsRead(unit, perRequest, log));
    ZT_TRY(RecordsHandOver(log, *records));
    ZT_TRY(IntelligentUnitErrorLogCountReadTn(unit, kind, value1, value2));
    *count = static_cast<int32_t>(log.Count);
    *size = log.Count * RecordSize;
    *next = log.Next;
    return Success;
  }();
  unit.CancelPassOn();
  return Completed(unit, result);
}

Result IntelligentUnitErrorLogDataClearTn(MainUnit& unit) {
  ZT_TRY(ErrorLogCheck(unit));
  return Request(unit, command::ErrorLogDataClear).Exchange();
}

Result BreakdownHistoryClearTn(MainUnit& unit, uint16_t station, uint32_t module) {
  return ToGroup(unit, {station, module}, [&] { return BreakdownHistoryClearSend(unit, 0); });
}

}  // namespace ztunit

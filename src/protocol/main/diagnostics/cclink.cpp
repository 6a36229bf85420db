// Requests to a CCLink module: access procedures, messages and the status log.
#include <algorithm>

#include "platform/memory.h"
#include "protocol/main/link/finishers.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/stated_reply.h"
#include "protocol/transfer.h"

namespace ztunit {

struct CCLinkMessage {
  uint32_t Module;
  uint16_t Number;
  uint8_t Station;
  int32_t Length = 0;
  const void* Data = nullptr;
};

// The host's outputs.
struct CCLinkAnswer {
  std::array<uint16_t*, 3> Statuses;
  uint16_t* State;
  uint16_t* Length;
  void* Data;

  void Clear() const {
    for (uint16_t* word : {Statuses[0], Statuses[1], Statuses[2], State, Length}) *word = 0;
    std::fill_n(static_cast<uint8_t*>(Data), ZT_CCLINK_MESSAGE_SIZE, 0);
  }
};

namespace {

constexpr uint16_t StateDone = 0xFFFF;
constexpr uint32_t ProcedureItemSize = 6;
constexpr uint32_t ResultItemSize = 4;

Result ModuleCheck(uint32_t module) { return module <= 511 ? Success : UNIT_E_MODULE_NUMBER; }

Result OwnModuleCheck(const MainUnit& unit, uint32_t module) {
  ZT_TRY(unit.OpenCheck());
  if (!CpuIoNumberCheck(TargetIoGet(unit))) return UNIT_E_NOT_SUPPORTED;
  return ModuleCheck(module);
}

uint32_t ProcedureItemMax(const MainUnit& unit) {
  constexpr uint32_t HeadSize = 6;
  return (std::max(unit.Limits.ByteCountMax, HeadSize) - HeadSize) / ProcedureItemSize;
}

Result CCLinkExchange(MainUnit& unit, uint32_t module, Request& request) {
  constexpr uint8_t HeaderValue1 = 33, HeaderValue2 = 17;  // the same for every request to such a module
  return request.Exchange([&](const RequestArea& area, uint32_t& frameLength) {
    return unit.FrameFinishCCLink(static_cast<uint16_t>(module), HeaderValue1, HeaderValue2, area, frameLength);
  });
}

Result HandOver(ByteView bytes, void** data) {
  *data = nullptr;
  if (bytes.empty()) return Success;
  auto copy = platform::TaskMemoryMake<uint8_t>(bytes.size());
  if (!copy) return UNIT_E_OUT_OF_MEMORY;
  std::copy(bytes.begin(), bytes.end(), copy.get());
  *data = copy.release();
  return Success;
}

Result MessageExchange(MainUnit& unit, const CCLinkMessage& message, Request& request) {
  if (message.Length < 0) return UNIT_E_SIZE;
  request.U16(message.Number)
      .U8(message.Station)
      .U8(0)
      .U16(message.Length)
      .Bytes(BytesAt(message.Data, message.Length));
  return CCLinkExchange(unit, message.Module, request);
}

Result AnswerRead(Reader reply, const CCLinkAnswer& answer) {
  ZT_TRY(reply.Read(*answer.Statuses[0], *answer.Statuses[1], *answer.Statuses[2], *answer.State, *answer.Length));
  if (*answer.State != StateDone) return Success;
  if (*answer.Length > ZT_CCLINK_MESSAGE_SIZE) return UNIT_E_REPLY_INVALID;
  return reply.CopyTo(BytesAt(answer.Data, *answer.Length));
}

}  // namespace

Result MainUnit::GetAccessProcedureMaxCountCCLink(uint32_t* count) {
  *count = ProcedureItemMax(*this);
  return Success;
}

Result MainUnit::AccessProcedureExecuteCCLink(uint32_t module, uint8_t station, uint8_t procedure, uint16_t value,
                                              uint32_t count, const void* items) {
  ZT_TRY(OwnModuleCheck(*this, module));
  if (count > ProcedureItemMax(*this)) return UNIT_E_SIZE;
  Request request(*this, command::CCLinkAccess);
  request.U8(station).U8(procedure).U16(value).U16(count).Bytes(BytesAt(items, size_t{count} * ProcedureItemSize));
  return Completed(*this, CCLinkExchange(*this, module, request));
}

Result MainUnit::AccessProcedureResultReadCCLink(uint32_t module, uint8_t station, uint8_t procedure, uint32_t* state,
                                                 uint32_t* status, uint32_t* count, void** items) {
  ZT_TRY(OwnModuleCheck(*this, module));
  *state = *status = *count = 0;
  *items = nullptr;
  Request request(*this, command::CCLinkAccessResult);
  request.U8(station).U8(procedure).U16(0);
  ZT_TRY(CCLinkExchange(*this, module, request));

  Reader reply = request.Reply();
  const auto [replyState, replyStatus, replyCount] = reply.Get<std::array<uint16_t, 3>>();
  const bool done = replyState == StateDone;
  const ByteView results = reply.Bytes(done ? replyCount * ResultItemSize : 0);
  ZT_TRY(reply.Check());
  ZT_TRY(HandOver(results, items));
  *state = done ? UINT32_MAX : replyState;
  *status = replyStatus;
  *count = replyCount;
  Status.Complete();
  return Success;
}

Result MainUnit::StatusLogDataInformationReadCCLink(uint32_t module, uint32_t* size, void* data) {
  ZT_TRY(OwnModuleCheck(*this, module));
  *size = ZT_CCLINK_LOG_INFORMATION_SIZE;
  if (data == nullptr) return Success;
  Request request(*this, command::StatusLogDataInformation);
  ZT_TRY(CCLinkExchange(*this, module, request));
  return Completed(*this, request.Reply().CopyTo(BytesAt(data, ZT_CCLINK_LOG_INFORMATION_SIZE)));
}

Result MainUnit::StatusLogDataReadCCLink(uint32_t module, uint32_t* size, void** data) {
  ZT_TRY(OwnModuleCheck(*this, module));
  Request request(*this, command::StatusLogData);
  request.U32(module);
  ZT_TRY(CCLinkExchange(*this, module, request));
  ByteView log;
  ZT_TRY(StatedReplyData(*this, request, log));
  ZT_TRY(HandOver(log, data));
  *size = static_cast<uint32_t>(log.size());
  Status.Complete();
  return Success;
}

Result MainUnit::CCLinkMessageCommand(const CCLinkMessage& message) {
  Request request(*this, command::CCLinkMessage);
  return MessageExchange(*this, message, request);
}

Result MainUnit::CCLinkMessageSendReceiveCommand(const CCLinkMessage& message, const CCLinkAnswer& answer) {
  Request request(*this, command::CCLinkMessage);
  ZT_TRY(MessageExchange(*this, message, request));
  return AnswerRead(request.Reply(), answer);
}

Result MainUnit::CCLinkMessageResultCommand(const CCLinkMessage& message, const CCLinkAnswer& answer) {
  Request request(*this, command::CCLinkMessageResult);
  request.U16(message.Number).U8(message.Station).U8(0);
  ZT_TRY(CCLinkExchange(*this, message.Module, request));
  return AnswerRead(request.Reply(), answer);
}

Result MainUnit::CCLinkMessageTransmitExecuteRequest(uint32_t module, uint16_t number, uint8_t station, int32_t length,
                                                     const void* message) {
  ZT_TRY(ModuleCheck(module));
  return Completed(*this, CCLinkMessageCommand({module, number, station, length, message}));
}

Result MainUnit::CCLinkMessageTransmitSendReceive(uint32_t module, uint16_t number, uint8_t station, int32_t length,
                                                  const void* message, uint16_t* status1, uint16_t* status2,
                                                  uint16_t* status3, uint16_t* state, uint16_t* replyLength,
                                                  void* reply) {
  ZT_TRY(ModuleCheck(module));
  const CCLinkAnswer answer{{status1, status2, status3}, state, replyLength, reply};
  answer.Clear();
  return Completed(*this, CCLinkMessageSendReceiveCommand({module, number, station, length, message}, answer));
}

Result MainUnit::CCLinkMessageTransmitResultRead(uint32_t module, uint16_t number, uint8_t station, uint16_t* status1,
                                                 uint16_t* status2, uint16_t* status3, uint16_t* state,
                                                 uint16_t* replyLength, void* reply) {
  ZT_TRY(ModuleCheck(module));
  const CCLinkAnswer answer{{status1, status2, status3}, state, replyLength, reply};
  answer.Clear();
  return Completed(*this, CCLinkMessageResultCommand({module, number, station}, answer));
}

}  // namespace ztunit

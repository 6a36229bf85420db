// The host's own command to an intelligent unit.
#include <algorithm>

#include "protocol/end_codes.h"
#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result FinishFor(MainUnit& unit, Request& request, uint32_t moduleIoNumber, uint32_t cpuIoNumber, bool replyExpected) {
  const Restore module(unit.Target.ModuleIoNumber, moduleIoNumber);
  const Restore parameter(unit.PortOpenParameter);
  unit.PortOpenParameter.CpuIoNumber = cpuIoNumber;
  return request.Finish([&](const RequestArea& area, uint32_t& frameLength) {
    return unit.SpecialUnitDataFrameFinish(replyExpected, area, frameLength);
  });
}

// Nothing of the request is recorded for the link to match its reply by, but the unit echoes the head of the host's
// command: its codes and the serial number that the host put there.
bool Echoes(ByteView reply, ByteView request) {
  const ByteView head = request.first(std::min<size_t>(request.size(), field::Extension));
  return reply.size() >= head.size() && std::ranges::equal(reply.first(head.size()), head);
}

// The reply is handed over even when it is a refusal.
Result ReplyDeliver(MainUnit& unit, uint32_t replyOffset, int32_t received, ByteSpan reply) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(unit, kindOffset));
  if (!InRange(received, kindOffset + field::KindHeadSize, unit.BufferSize())) return UNIT_E_REPLY_INVALID;
  if (!reply.empty()) ZT_TRY(Reader(unit.FrameBuffer, replyOffset).CopyTo(reply));
  return EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(unit, kindOffset));
}

}  // namespace

Result MainUnit::SpecialUnitDataSendReceive(uint32_t moduleIoNumber, uint32_t cpuIoNumber, int32_t length,
                                            const void* data, int32_t* replyLength, void* reply) {
  const int32_t room = *replyLength;
  if (length < 0 || room < 0) return UNIT_E_SIZE;
  if (moduleIoNumber > io::OwnCpu || cpuIoNumber > io::OwnCpu) return UNIT_E_MODULE_NUMBER;

  Request request(*this, {});
  request.Resize(0).Bytes(BytesAt(data, length));
  ZT_TRY(length > 0 ? FinishFor(*this, request, moduleIoNumber, cpuIoNumber, room > 0) : request.Check());

  // The reply is taken whole and measured afterwards: a line would otherwise refuse one beyond the host's room, and a
  // sealed reply is longer than the data that it brings.
  const int64_t envelope = int64_t{request.ReplyOffset()} + request.Area().FrameFooterSize;
  auto received = static_cast<int32_t>(room > 0 ? BufferSize() : 0);
  Result result;
  {
    const ProgressPause pause(*this, ProgressPause::ThenOn);
    result = SpecialUnitDataExchange(request.FrameLength(), FrameBuffer.data(), received, FrameBuffer.data());
  }
  // An encrypted session's check opens the reply in place, and it then ends where its plain data does.
  if (result == Success && Session.CpuIdentity.IsEncrypted() && ReplyEnd != 0) {
    received = static_cast<int32_t>(std::min<int64_t>(received, int64_t{ReplyEnd} + request.Area().FrameFooterSize));
  }
  if (room > 0 && result == Success) {
    const auto end = static_cast<size_t>(std::clamp<int64_t>(received, request.ReplyOffset(), BufferSize()));
    const ByteView arrived = ByteView(FrameBuffer).first(end).subspan(request.ReplyOffset());
    if (!Echoes(arrived, BytesAt(data, length))) return UNIT_E_REPLY_INVALID;
  }
  if (room > 0 && (result == Success || result == UNIT_E_SIZE)) {
    *replyLength = static_cast<int32_t>(std::max<int64_t>(received - envelope, 0));
    if (*replyLength > room) return UNIT_E_SIZE;
  }
  ZT_TRY(result);
  if (room > 0) ZT_TRY(ReplyDeliver(*this, request.ReplyOffset(), received, BytesAt(reply, *replyLength)));
  return Completed(*this, CancelCheck());
}

}  // namespace ztunit

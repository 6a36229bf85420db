#include "routes/links/board.h"

#include <algorithm>

#include "protocol/exchange.h"
#include "protocol/finishing.h"
#include "protocol/main/link/exchanges.h"
#include "protocol/main/link/finishers.h"
#include "protocol/main/session/encryption.h"
#include "protocol/reader.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t CommandReplyRoom = 2176;

// The record that carries a host's own frame. The reply states how much follows its length word.
constexpr uint16_t HostFrameCommand = 0x0800;
constexpr uint32_t HostReplyLengthWord = 30;

}  // namespace

// Nothing is exchanged yet: the first operation is the first to address the controller.
Result BoardUnit::Open(OpenParameter* parameter) {
  if (parameter->NetworkNumber != 0 && parameter->StationNumber == 0) parameter->StationNumber = station::Control;
  PortOpenParameter = *parameter;
  ProtocolTimeout = parameter->TimeOut;
  return ZTCommunicationUNITSerial::Open(parameter);
}

Result BoardUnit::BareClose(const RequestArea& area, uint32_t& frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(*this, kindOffset));
  EchoNote(*this, area.FrameCommandOffset, kindOffset);
  frameLength = area.End();
  return Success;
}

Result BoardUnit::FrameFinish(const RequestArea& area, uint32_t& frameLength) {
  RequestArea grown = area;
  ZT_TRY(RequestEnclose(*this, grown));
  return BareClose(grown, frameLength);
}

Result BoardUnit::FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                                    uint32_t& frameLength) {
  Pending.Kept = false;
  const uint8_t headerKind = HeaderKindTake(*this, area.FrameCommandOffset);
  ZT_TRY(HeaderMakeCCLinkCall(ioNumber, first, second, area.FrameDataLength, headerKind));
  return BareClose(area, frameLength);
}

// A reply's end is not known, so no earlier reply may remain behind it.
Result BoardUnit::DriverSend(uint32_t length) {
  ZT_TRY(OpenCheck());
  if (length > BufferSize()) return UNIT_E_SIZE;
  ReplyEnd = 0;
  std::fill(FrameBuffer.begin() + length, FrameBuffer.end(), 0);
  return PortProxy.DataSend(FrameBuffer.data(), length);
}

Result BoardUnit::DriverReceive(uint32_t room, uint32_t endCodeAt) {
  const uint32_t offered = std::min(room, BufferSize());
  uint32_t count = offered;
  ZT_TRY(PortProxy.DataReceive(FrameBuffer.data(), &count));
  if (count > offered) return UNIT_E_REPLY_INVALID;
  ReplyEnd = count;
  return Holds(ByteView(FrameBuffer).first(count), endCodeAt, sizeof(uint16_t)) ? Success : UNIT_E_REPLY_INVALID;
}

Result BoardUnit::SendReceive(uint32_t replyOffset, uint32_t frameLength) {
  uint32_t kindOffset = 0;
  ZT_TRY(KindOffsetGet(*this, kindOffset));
  ZT_TRY(DriverSend(frameLength));
  if ((Pending.RequestCode & NoReplyBit) != 0) return Success;
  ZT_TRY(DriverReceive(CommandReplyRoom, kindOffset + field::KindEndCode));

  const Result result = EndCodeResult(ENDCODE_BASE_MAIN, KindEndCode(*this, kindOffset));
  ZT_TRY(result == Success ? EncryptedResponseCheck(*this) : SecurityKeyRecover(*this, result, replyOffset));
  return CancelCheck();
}

// Every caller receives into FrameBuffer, which bounds both the room and the count.
Result BoardUnit::RawSendReceive(int32_t length, const void* data, int32_t& replyLength, void* reply) {
  if (length < 0 || replyLength < 0) return UNIT_E_SIZE;
  ZT_TRY(OpenCheck());
  ReplyEnd = 0;
  if (length > 0) ZT_TRY(PortProxy.DataSend(data, length));
  if (replyLength > 0) {
    uint32_t count = std::min<uint32_t>(replyLength, BufferSize());
    ZT_TRY(PortProxy.DataReceive(reply, &count));
    replyLength = static_cast<int32_t>(std::min(count, BufferSize()));
    ReplyEnd = static_cast<uint32_t>(replyLength);
  }
  return Completed(*this, Success);
}

// The driver cuts a reply to the room that it is given. It is offered all of FrameBuffer, so that its count tells how
// long the reply is, and the operation itself tells a host whose room is short.
Result BoardUnit::BufferExchange(int32_t length, const void* data, int32_t& replyLength) {
  if (replyLength > 0) replyLength = static_cast<int32_t>(BufferSize());
  return RawSendReceive(length, data, replyLength, FrameBuffer.data());
}

Result BoardUnit::SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* /*reply*/) {
  ZT_TRY(BufferExchange(length, data, replyLength));
  return EncryptedResponseCheck(*this);
}

// A board's reply carries no sum.
Result BoardUnit::GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* /*reply*/) {
  return BufferExchange(length, data, replyLength);
}

Result BoardUnit::RecordExchange(const Writer& record, uint32_t replyDataSize, Result endCodeBase) {
  ZT_TRY(DriverSend(record.Length()));
  ZT_TRY(DriverReceive(RecordReplyHeadSize + replyDataSize, RecordHeadSize));
  return EndCodeResult(endCodeBase, LoadU16(FrameBuffer, RecordHeadSize));
}

Result BoardUnit::DataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  const int32_t room = *replyLength;
  if (length < 0 || room < 0) return UNIT_E_SIZE;
  ZT_TRY(OpenCheck());
  std::fill(FrameBuffer.begin(), FrameBuffer.end(), 0);
  const Writer record = length > 0 ? RecordBegin(HostFrameCommand).Bytes(BytesAt(data, length)) : Writer();
  ZT_TRY(record.Check());

  auto received = static_cast<int32_t>(room > 0 ? BufferSize() : 0);
  ZT_TRY(RawSendReceive(record.Length(), FrameBuffer.data(), received, FrameBuffer.data()));
  if (room > 0) {
    Reader reader(ByteView(FrameBuffer).first(ReplyEnd), HostReplyLengthWord);
    ZT_TRY(reader.Skip(reader.U16()).Check());
    const ByteView frame = ByteView(FrameBuffer).first(reader.Position()).subspan(RecordHeadSize);
    ZT_TRY(RawReplyDeliver(frame, *replyLength, reply));
  }
  Status.Progress = 100;
  return Success;
}

}  // namespace ztunit

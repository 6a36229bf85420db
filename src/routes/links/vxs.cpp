#include "routes/links/vxs.h"

#include "platform/memory.h"
#include "protocol/finishing.h"
#include "protocol/main/link/open.h"
#include "protocol/open_parameter.h"
#include "protocol/reader.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint16_t LedReadCommand = 0x0E00;
constexpr uint16_t VersionReadCommand = 0x1000;
constexpr uint16_t SwitchReadCommand = 0x1500;
constexpr uint16_t BufferReadCommand = 0x7200;
constexpr uint16_t BufferWriteCommand = 0x7300;

constexpr uint32_t BufferMemorySize = 0x10000;

}  // namespace

Result ZTCommunicationUNITVxs::Open(OpenParameter* parameter) {
  SmallRequestsSettle(*this, IsOtherStation(*parameter));
  return BoardUnit::Open(parameter);
}

Result ZTCommunicationUNITVxs::OwnStationCheck() const {
  return Target.IsConnectedStation() && CpuIoNumberCheck(Target.ModuleIoNumber) ? Success : UNIT_E_NOT_SUPPORTED;
}

Result ZTCommunicationUNITVxs::StateRead(uint16_t command, ByteSpan state) {
  ZT_TRY(OwnStationCheck());
  ZT_TRY(RecordExchange(RecordBegin(command), static_cast<uint32_t>(state.size()), ENDCODE_BASE_VXS));
  return Completed(*this, Reader(ByteView(FrameBuffer).first(ReplyEnd), RecordReplyHeadSize).CopyTo(state));
}

Result ZTCommunicationUNITVxs::LEDRead(void* data) {
  return StateRead(LedReadCommand, BytesAt(data, ZT_BOARD_LED_SIZE));
}

Result ZTCommunicationUNITVxs::VersionRead(void* data) {
  return StateRead(VersionReadCommand, BytesAt(data, ZT_BOARD_VERSION_SIZE));
}

Result ZTCommunicationUNITVxs::SwitchInformationRead(void* data) {
  return StateRead(SwitchReadCommand, BytesAt(data, ZT_BOARD_SWITCH_SIZE));
}

// The record ends with a pointer to the host's words, so it is four bytes longer in the 64-bit builds.
Result ZTCommunicationUNITVxs::BufferAccess(uint16_t command, uint32_t address, int32_t count, const uint16_t* words) {
  ZT_TRY(OwnStationCheck());
  if (address >= BufferMemorySize || address % 2 != 0) return UNIT_E_ADDRESS;
  if (!InRange(count, 1, (BufferMemorySize - address) / 2)) return UNIT_E_SIZE;
  const uint32_t size = 2 * count;

  const platform::MemoryLock lock(words, size);
  if (!lock.Locked()) return UNIT_E_MEMORY_LOCK;
  const Writer record = RecordBegin(command).U32(address).U32(size).Put(reinterpret_cast<uintptr_t>(words));
  return Completed(*this, RecordExchange(record, 0, ENDCODE_BASE_VXS));
}

Result ZTCommunicationUNITVxs::BufferRead(uint32_t address, int32_t count, uint16_t* words) {
  return BufferAccess(BufferReadCommand, address, count, words);
}

Result ZTCommunicationUNITVxs::BufferWrite(uint32_t address, int32_t count, const uint16_t* words) {
  return BufferAccess(BufferWriteCommand, address, count, words);
}

// A network test has no header kind: its main code stands in that place.
Result ZTCommunicationUNITVxs::FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) {
  Pending.Kept = false;
  ZT_TRY(HeaderMakeNetworkTestCall(value, area.FrameDataLength));
  EchoNote(*this, area.FrameCommandOffset, area.FrameCommandOffset);
  Pending.RequestCommand |= ReplyBit;
  frameLength = area.End();
  return Success;
}

Result ZTCommunicationUNITVxs::FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area,
                                                    uint32_t& frameLength) {
  Pending.Kept = false;
  const uint8_t headerKind = HeaderKindTake(*this, area.FrameCommandOffset);
  ZT_TRY(HeaderMakeEthernetTestCall(first, second, area.FrameDataLength, headerKind));
  return BareClose(area, frameLength);
}

}  // namespace ztunit

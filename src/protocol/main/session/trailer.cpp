#include "protocol/main/session/trailer.h"

#include "crypto/crc.h"
#include "protocol/main/session/encryption.h"

namespace ztunit {
namespace {

// Bytes that the entries of the framing, and those of a logged-in user, take from a frame.
constexpr uint32_t FramingRoom = 42;
constexpr uint32_t SessionRoom = 20;

}  // namespace

Result AesKeyGet(KeyStore& keys, uint8_t number, AesKey& key) {
  ByteView table;
  ZT_TRY(keys.Get(Key::AESKeyTable, table));
  for (size_t i = 0; i < key.size(); ++i) key[i] = LoadU32(table, number * sizeof key + 4 * i);
  return Success;
}

uint32_t TrailerCrcCalc(ByteView area, uint32_t extensionOffset, uint32_t alignment) {
  static constexpr std::array<uint8_t, 3> Zeros{};
  std::array<uint8_t, field::Data> head{area[0], area[field::SubCode]};
  StoreU16(head, field::Extension, extensionOffset);
  const uint32_t crc = CrcUpdate(CrcCalc(head), area.subspan(head.size()));
  return CrcBitReverse32(CrcUpdate(crc, ByteView(Zeros).first(alignment)));
}

Result DummyPacketCrcGet(MainUnit& unit, Direction direction, uint32_t commandOffset, uint32_t& crc) {
  // The HEADER module counts on 2,048 bytes and is not told the room, so it gets enough for a whole frame.
  std::array<uint8_t, MainUnit::FrameBufferSize> packet{};
  uint32_t length = 0;
  ZT_TRY(unit.HeaderProxy.DummyPacketMake(static_cast<uint32_t>(direction), commandOffset, unit.FrameBuffer.data(),
                                          &length, packet.data()));
  if (!InRange(length, sizeof crc, packet.size()))
    return direction == Direction::Reply ? UNIT_E_REPLY_INVALID : UNIT_E_SIZE;
  crc = CrcCheckValue(ByteView(packet).first(length - sizeof crc));
  return Success;
}

Result HeaderPositionsGet(MainUnit& unit, HeaderPositions& positions) {
  ZT_TRY(unit.HeaderProxy.HeaderSizeGetVn(&positions.Kind));
  return Holds(unit.FrameBuffer, positions.LengthWord(), 3) ? Success : UNIT_E_SIZE;
}

Result TrailerLimitsAdjust(MainUnit& unit) {
  const uint32_t room =
      (unit.Session.CpuIdentity.HasSessionFraming() ? FramingRoom : 0) + (unit.Session.User.IsHeld() ? SessionRoom : 0);
  unit.Limits.Reserve({.Bytes = room,
                       .Words = room / 2,
                       .RandomPoints = DivideUp(room, 16),
                       .Dwords = DivideUp(room, 4),
                       .FileInfos = room != 0,
                       .ProgramInfos = DivideUp(room, 22)});
  return Success;
}

void TrailerReceiveRoomMake(MainUnit& unit) {
  constexpr uint32_t HeadRoom = 64;  // the least that any link's receive has beyond the data
  if (unit.ReceiveSizeMax < HeadRoom + unit.Limits.ByteCountMax + FramingRoom) unit.ReceiveSizeMax = unit.BufferSize();
}

}  // namespace ztunit

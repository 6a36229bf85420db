#include "protocol/compat/special_units.h"

#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result SpecialUnitWrite(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteView data) {
  Request request(unit, part == BufferPart::Basic ? command::SpecialUnitWrite : command::SpecialUnitExtendedWrite);
  request.U16(ioNumber).U32(address).U16(data.size()).Bytes(data);
  return request.Exchange();
}

}  // namespace

Result SpecialUnitRead(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteSpan data) {
  Request request(unit, part == BufferPart::Basic ? command::SpecialUnitRead : command::SpecialUnitExtendedRead);
  request.U16(ioNumber).U32(address).U16(data.size());
  ZT_TRY(request.Exchange());
  return request.LayerReply().CopyTo(data);
}

Result SpecialUnitTransfer(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteSpan data) {
  return Transfer(unit, data.size(), unit.Limits.ByteCountMax, [&](Piece piece) {
    return SpecialUnitRead(unit, ioNumber, part, address + piece.Offset, piece.Of(data));
  });
}

Result SpecialUnitTransfer(CompatUnit& unit, uint32_t ioNumber, BufferPart part, uint32_t address, ByteView data) {
  return Transfer(unit, data.size(), unit.Limits.ByteCountMax, [&](Piece piece) {
    return SpecialUnitWrite(unit, ioNumber, part, address + piece.Offset, piece.Of(data));
  });
}

Result CompatUnit::SpecialUnitDataRead(uint32_t ioNumber, int32_t address, int32_t words, void* buffer) {
  ZT_TRY(SpecialUnitArgumentsCheck(ioNumber, address, 1, words));
  return SpecialUnitTransfer(*this, ioNumber, BufferPart::Basic, address, BytesAt(buffer, 2 * words));
}

Result CompatUnit::SpecialUnitDataWrite(uint32_t ioNumber, int32_t address, int32_t words, const void* data) {
  ZT_TRY(SpecialUnitArgumentsCheck(ioNumber, address, 1, words));
  return SpecialUnitTransfer(*this, ioNumber, BufferPart::Basic, address, BytesAt(data, 2 * words));
}

}  // namespace ztunit

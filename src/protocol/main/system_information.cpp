#include "protocol/main/system_information.h"

#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {

Result SystemInformationReadCommand(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data) {
  Request request(unit, command::SystemInformationRead);
  request.U16(item.Number).U16(start).U16(data.size() / 2).U16(item.Selector ? 1 : 0);
  if (item.Selector) request.U16(*item.Selector);
  ZT_TRY(request.Exchange());
  return request.Reply().CopyTo(data);
}

Result SystemInformationReadLoop(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data) {
  return SystemInformationReadLoop2(unit, item, start, data, 0);
}

Result SystemInformationReadLoop2(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data,
                                  uint32_t limit) {
  return ForEachPiece(data.size() / 2, limit != 0 ? limit : unit.Limits.WordCountMax, [&](Piece piece) {
    return SystemInformationReadCommand(unit, item, start + piece.Offset, piece.Of(data, 2));
  });
}

Result CountedItemSizeRead(MainUnit& unit, const SystemItem& item, uint32_t entryWords, uint32_t& size) {
  uint16_t count = 0;
  ZT_TRY(SystemInformationReadCommand(unit, item, 0, RecordBytes(count)));
  size = 2 * (1 + count * entryWords);
  return Success;
}

}  // namespace ztunit

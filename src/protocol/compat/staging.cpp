#include "protocol/compat/staging.h"

#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {

Result RunWriteSend(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  Request request(unit, command::WorkDeviceWrite);
  request.U16(table).U16(start).U16(words.size() / 2).Bytes(words);
  return request.Exchange();
}

Result RunWriteSendLoop(CompatUnit& unit, uint32_t table, uint32_t start, ByteView words) {
  return ForEachPiece(words.size() / 2, unit.Limits.WordCountMax,
                      [&](Piece piece) { return RunWriteSend(unit, table, start + piece.Offset, piece.Of(words, 2)); });
}

}  // namespace ztunit

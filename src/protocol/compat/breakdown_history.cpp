#include "protocol/compat/breakdown_history.h"

#include "protocol/compat/remote.h"
#include "protocol/compat/work_devices.h"
#include "protocol/file_names.h"

namespace ztunit {

using breakdown_history::FirstWord, breakdown_history::HeadSize;

Result BreakdownHistoryImageRead(CompatUnit& unit, uint32_t bytes, uint32_t& size, void* buffer) {
  size = HeadSize + bytes;
  if (buffer == nullptr) return Success;
  ZT_TRY(unit.RoomCheck(size));

  const ByteSpan image = BytesAt(buffer, size);
  Writer(image).U16(HeadSize).Fill(HeadSize - 2, 0xFF);
  size = HeadSize;
  const ByteSpan words = image.subspan(HeadSize, bytes - bytes % 2);
  ZT_TRY(WorkDeviceDataReadLoop(unit, work_table::BreakdownHistory, FirstWord, words, &size));
  // No word of the table holds the last byte of an odd length, and the host gets it as 0.
  if (bytes % 2 != 0) image[size++] = 0;
  return Success;
}

Result BreakdownHistoryClearSend(CompatUnit& unit, uint32_t drive) {
  Request request(unit, command::BreakdownHistoryClear);
  return GroupExchange(unit, request.Keyword(drive));
}

Result CompatUnit::BreakdownHistoryRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  if (drive != 0) return FileRead(drive, name, FILE_TYPE_VFD, size, buffer);
  uint32_t tableWords = 0;
  ZT_TRY(WorkDeviceLengthGet(*this, work_table::BreakdownHistory, tableWords));
  if (tableWords > UINT16_MAX) return UNIT_E_REPLY_INVALID;
  const uint32_t words = std::max(tableWords, FirstWord) - FirstWord;
  ZT_TRY(BreakdownHistoryImageRead(*this, 2 * words, *size, buffer));

  // These controllers state the length in words, and a history file has it in bytes.
  if (buffer != nullptr && words > 0) {
    const ByteSpan image = BytesAt(buffer, *size);
    StoreU16(image, HeadSize, 2 * LoadU16(image, HeadSize));
  }
  return Success;
}

Result CompatUnit::BreakdownHistoryClear(uint16_t station, uint32_t module) {
  return ToGroup(*this, {station, module}, [&] {
    for (uint32_t drive = 0; drive <= LastDrive; ++drive) ZT_TRY(BreakdownHistoryClearSend(*this, drive));
    return Success;
  });
}

}  // namespace ztunit

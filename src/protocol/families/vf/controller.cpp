#include "protocol/families/vf/controller.h"

#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/request.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"
#include "ztunit/vf.h"

namespace ztunit {
namespace {

// The log from the table is made to look like a file: a header, the table's first bytes, and the whole table.
constexpr uint32_t LogHeaderSize = 64;
constexpr uint32_t LogLeadSize = 12;
constexpr uint32_t LogTableSize = 2060;
constexpr uint32_t LogImageSize = LogHeaderSize + LogLeadSize + LogTableSize;

Result WordRead(MainUnit& unit, Command command, uint32_t& value) {
  Request request(unit, command);
  ZT_TRY(request.Exchange());
  uint16_t word = 0;
  ZT_TRY(request.Reply().Read(word));
  value = word;
  return Completed(unit, Success);
}

// With a buffer, `size` leaves the repeated bytes out. Hosts know that.
Result LogTableRead(MainUnit& unit, uint32_t& size, void* buffer) {
  ZT_TRY(Request(unit, command::SystemLogLatch).Exchange());
  size = LogImageSize;
  if (buffer == nullptr) return Success;

  const ByteSpan image = BytesAt(buffer, LogImageSize);
  const ByteSpan table = image.last(LogTableSize);
  Writer writer(image);
  size = writer.U16(LogHeaderSize).Fill(LogHeaderSize - sizeof(uint16_t), 0xFF).Length();
  ZT_TRY(WorkDeviceDataReadLoop(unit, work_table::SystemLog, 0, table, &size));
  writer.Bytes(table.first(LogLeadSize));
  return Success;
}

// The controller has begun once it has answered without an end code, even when a cancel came meanwhile.
Result LogFileBegin(MainUnit& unit, uint16_t argument, bool& begun) {
  Request request(unit, command::SystemLogFileBegin);
  request.U16(argument);
  const Result result = request.Exchange();
  begun = result == Success ||
          (result == UNIT_E_CANCELLED && AnsweredWithoutEndCode(unit, request, command::SystemLogFileBegin));
  return result;
}

// A begun read is ended whatever came after it, a cancel included.
Result LogFileRead(MainUnit& unit, uint32_t& size, void* buffer) {
  constexpr uint16_t TakeOver = 0x8000;
  bool begun = false;
  Result result = LogFileBegin(unit, 0, begun);
  if (EndCodeMatch(result, EndCode::SystemLogHeld)) result = LogFileBegin(unit, TakeOver, begun);
  if (!begun) return result;
  if (result == Success) result = unit.FileRead(0, "VFSYSLOG.VLG", FILE_TYPE_AS_NAMED, &size, buffer);
  const CancelPause held(unit);
  return FirstFailure(result, Request(unit, command::SystemLogFileEnd).Exchange());
}

}  // namespace

Result VFRunModeReadVF(MainUnit& unit, uint32_t* mode) { return WordRead(unit, command::VFRunModeRead, *mode); }

Result VFRunModeChangeVF(MainUnit& unit, uint32_t mode) {
  if (mode > 1) return UNIT_E_MODE;
  return Completed(unit, ValueSend(unit, command::VFRunModeChange, mode));
}

Result VFCpuInitialVF(MainUnit& unit, uint32_t argument) {
  if (argument == 0) ZT_TRY(Request(unit, command::VFCpuInitial).Exchange());
  return Completed(unit, ValueSend(unit, command::VFCpuInitial2, argument));
}

Result RemoteResetStatusReadVF(MainUnit& unit, uint32_t* status) {
  std::array<uint16_t, 2> words{};
  ZT_TRY(WorkDeviceDataRead(unit, work_table::ResetStatus, 0, RecordBytes(words)));
  *status = words[1];
  return Completed(unit, Success);
}

Result ROMMarkingVF(MainUnit& unit) { return Completed(unit, Request(unit, command::RomMarking).Exchange()); }

Result ROMMarkingStatusReadVF(MainUnit& unit, uint32_t* status) {
  return WordRead(unit, command::RomMarkingStatusRead, *status);
}

Result ROMMakeInformationReadVF(MainUnit& unit, uint32_t* words, uint16_t* buffer) {
  return Completed(unit, unit.WorkDeviceRead(work_table::RomMakeInformation, 0, *words, words, buffer));
}

Result ROMMakeInformationWriteVF(MainUnit& unit, int32_t words, const uint16_t* data) {
  return Completed(unit, unit.WorkDeviceWrite(work_table::RomMakeInput, 0, words, data));
}

Result SystemLogDataReadVF(MainUnit& unit, uint32_t kind, uint32_t* size, void* buffer) {
  if (kind == SYSTEM_LOG_WORDS) return Completed(unit, LogTableRead(unit, *size, buffer));
  return kind == SYSTEM_LOG_FILE ? Completed(unit, LogFileRead(unit, *size, buffer)) : UNIT_E_MODE;
}

}  // namespace ztunit

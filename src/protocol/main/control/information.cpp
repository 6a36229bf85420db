// The main layer's reads of what the controller tells of itself as a whole.
#include "protocol/compat/breakdown_history.h"
#include "protocol/compat/device_commands.h"
#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"
#include "protocol/scopes.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result WholeItemRead(MainUnit& unit, uint16_t item, ByteSpan data) {
  return Completed(unit, SystemInformationReadCommand(unit, {item}, 0, data));
}

}  // namespace

Result MainUnit::BaudrateStatusRead(uint32_t* baudRate, uint32_t* state) {
  constexpr uint32_t SpeedRegister = 100;  // in hundreds of baud
  ZT_TRY(PortProxy.BaudRateGet(baudRate));
  const RouteScope ownStation(*this, Route::OwnStation());
  uint16_t speed = 0;
  const Result result = DeviceBatchRead(*this, SpecialRegisterAt(SpeedRegister), 1, RecordBytes(speed));
  if (!EndCodeGroupMatch(result, EndCodeGroup::Controller)) ZT_TRY(result);
  *state = speed * 100;
  return Completed(*this, Success);
}

Result MainUnit::BreakdownHistoryRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  if (drive != 0) return FileRead(drive, name, FILE_TYPE_VFD, size, buffer);
  uint32_t tableWords = 0;
  ZT_TRY(WorkDeviceLengthGet(*this, work_table::BreakdownHistory, tableWords));
  if (tableWords <= breakdown_history::FirstWord) return UNIT_E_TABLE_RANGE;
  uint16_t bytes = 0;
  ZT_TRY(WorkDeviceDataRead(*this, work_table::BreakdownHistory, breakdown_history::FirstWord, RecordBytes(bytes)));
  // The length comes from the controller, and past the table's end lie other tables.
  if (breakdown_history::FirstWord + bytes / 2 > tableWords) return UNIT_E_REPLY_INVALID;
  return BreakdownHistoryImageRead(*this, bytes, *size, buffer);
}

Result MainUnit::IntProgramListDataRead(uint32_t* size, void* buffer) {
  constexpr uint32_t ListSize = 522;
  *size = buffer == nullptr ? ListSize : 0;
  if (buffer == nullptr) return Success;
  return WorkDeviceDataReadLoop(*this, work_table::IntProgramList, 0, BytesAt(buffer, ListSize), size);
}

Result MainUnit::SupportFunctionRead(void* buffer) {
  return WholeItemRead(*this, system_item::SupportFunction, BytesAt(buffer, 40));
}

Result MainUnit::PowerUnitInformationRead(void* buffer) {
  return WholeItemRead(*this, system_item::PowerUnit, BytesAt(buffer, 64));
}

Result MainUnit::InstantaneousPowerFailureCountRead(void* buffer) {
  return WholeItemRead(*this, system_item::PowerFailureCount, BytesAt(buffer, 32));
}

Result MainUnit::MultipleCpuInformationRead(MultipleCpuInformation* information) {
  std::array<uint16_t, 6> words{};
  ZT_TRY(WholeItemRead(*this, system_item::MultipleCpu, RecordBytes(words)));
  information->First = words[0];
  information->Second = words[1];
  std::copy(words.begin() + 2, words.end(), +information->Words);
  return Success;
}

}  // namespace ztunit

// What the controller has collected for a registration.
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/work_devices.h"
#include "protocol/file_names.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

#pragma pack(push, 1)

struct ScanTimeValues {
  uint16_t First;
  uint32_t Others[4];
};

struct ScanTimeTable {
  uint16_t State;
  uint16_t Settings[21];
  ScanTimeValues Values;
};

struct PartsRunTable {
  uint16_t State;
  uint16_t Reserved1[3];
  uint16_t Value;
  uint16_t Reserved5;
  PaddedName Program;
  uint32_t Step;
};

#pragma pack(pop)

// After a failure `size` tells how much has arrived.
Result ListRead(CompatUnit& unit, uint32_t table, uint32_t words, uint32_t* size, void* buffer) {
  *size = 2 * words;
  if (buffer == nullptr) return Success;
  ZT_TRY(unit.RoomCheck(*size));
  *size = 0;
  return WorkDeviceDataReadLoop(unit, table, 0, BytesAt(buffer, 2 * words), size);
}

}  // namespace

Result CompatUnit::ProgramListDataRead(uint32_t* size, void* buffer) {
  constexpr uint32_t HeadWords = 13;  // the last of them counts the entries
  constexpr uint32_t EntryWords = 14;
  uint16_t count = 0;
  ZT_TRY(WorkDeviceDataRead(*this, work_table::ProgramList, HeadWords - 1, RecordBytes(count)));
  uint32_t tableWords = 0;
  ZT_TRY(WorkDeviceLengthGet(*this, work_table::ProgramList, tableWords));
  // The count comes from the controller, and past the table's end lie other tables.
  const uint32_t words = HeadWords + EntryWords * count;
  if (words > tableWords) return UNIT_E_REPLY_INVALID;
  return ListRead(*this, work_table::ProgramList, words, size, buffer);
}

Result CompatUnit::IntProgramListDataRead(uint32_t* size, void* buffer) {
  constexpr uint32_t ListWords = 53;
  return ListRead(*this, work_table::IntProgramList, ListWords, size, buffer);
}

Result CompatUnit::ScanTimeDataRead(uint32_t* size, void* buffer) {
  *size = sizeof(ScanTimeValues);
  if (buffer == nullptr) return Success;
  return Completed(*this, WorkDeviceDataRead(*this, work_table::ScanTime, offsetof(ScanTimeTable, Values) / 2,
                                             BytesAt(buffer, sizeof(ScanTimeValues))));
}

Result CompatUnit::ScanTimeDataDetailRead(uint32_t* state, uint32_t* value1, uint32_t* value2, uint32_t* value3,
                                          uint32_t* value4, uint32_t* value5) {
  ScanTimeTable table{};
  const Result result = WorkDeviceDataRead(*this, work_table::ScanTime, 0, RecordBytes(table));
  *state = table.State;
  *value1 = table.Values.First;
  *value2 = table.Values.Others[0];
  *value3 = table.Values.Others[1];
  *value4 = table.Values.Others[2];
  *value5 = table.Values.Others[3];
  return Completed(*this, result);
}

Result CompatUnit::PartsRunStatusRead(PartsRunStatus* status) {
  constexpr uint32_t Format = 4;
  constexpr uint16_t StateWithStep = 255;
  status->Format = Format;
  PartsRunTable table{};
  ZT_TRY(WorkDeviceDataRead(*this, work_table::PartsRunStatus, 0, RecordBytes(table)));

  *status = {Format, table.State, table.Value, {}, table.State == StateWithStep ? table.Step : UINT32_MAX, 0};
  PaddedFileNameFormat(table.Program).copy(status->ProgramName, sizeof status->ProgramName);
  Status.Complete();
  return Success;
}

}  // namespace ztunit

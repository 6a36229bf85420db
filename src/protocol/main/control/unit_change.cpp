// Changing a unit while the controller runs.
#include "protocol/compat/remote.h"
#include "protocol/compat/work_devices.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"

namespace ztunit {
namespace {

// The words of the change's work-device table.
constexpr uint32_t StatusWord = 0;
constexpr uint32_t UnitWord = 1;

constexpr uint16_t NoUnit = 0xFFFF;
constexpr uint32_t TakeOverMode = 3;

Result ChangeWordRead(MainUnit& unit, uint32_t index, uint16_t& word) {
  return WorkDeviceDataRead(unit, work_table::UnitChange, index, RecordBytes(word));
}

Result ChangeSend(MainUnit& unit, Command command, uint32_t unitNumber, uint32_t mode) {
  const Result result = ValueSend(unit, command, unitNumber);
  if (mode != TakeOverMode || !EndCodeMatch(result, EndCode::UnitChangeHeld)) return result;
  uint16_t changing = 0;
  ZT_TRY(ChangeWordRead(unit, UnitWord, changing));
  ZT_TRY(ValueSend(unit, command::UnitChangeStatus, changing));
  return ValueSend(unit, command, unitNumber);
}

Result ChangeStep(MainUnit& unit, Command command, uint32_t unitNumber, uint32_t mode, uint32_t& status) {
  if (unitNumber > UINT16_MAX) return UNIT_E_MODULE_NUMBER;
  ZT_TRY(RunModeCheck(mode));
  uint16_t changing = 0;
  ZT_TRY(ChangeWordRead(unit, UnitWord, changing));
  if (changing != NoUnit && changing != unitNumber) return UNIT_E_MODULE_NUMBER;

  const Result result = ChangeSend(unit, command, unitNumber, mode);
  if (result == Success) {
    status = UINT32_MAX;
  } else if (!IsUnitError(result)) {
    uint16_t word = 0;
    ZT_TRY(ChangeWordRead(unit, StatusWord, word));
    status = word;
  }
  return Completed(unit, result);
}

}  // namespace

Result MainUnit::UnitChangeRequest(uint32_t unitNumber, uint32_t mode, uint32_t* status) {
  return ChangeStep(*this, command::UnitChangeRequest, unitNumber, mode, *status);
}

Result MainUnit::UnitChangeRenew(uint32_t unitNumber, uint32_t mode, uint32_t* status) {
  return ChangeStep(*this, command::UnitChangeRenew, unitNumber, mode, *status);
}

Result MainUnit::UnitChangeRestart(uint32_t unitNumber, uint32_t mode, uint32_t* status) {
  return ChangeStep(*this, command::UnitChangeRestart, unitNumber, mode, *status);
}

Result MainUnit::UnitChangeConfirmation(uint32_t* status) {
  constexpr uint16_t LastStatus = 5;
  *status = 0;
  uint16_t word = 0;
  ZT_TRY(ChangeWordRead(*this, StatusWord, word));
  if (word <= LastStatus) *status = word;
  return Completed(*this, Success);
}

}  // namespace ztunit

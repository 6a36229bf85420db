#include "protocol/families/backup.h"

#include "platform/clock.h"
#include "protocol/compat/device_access.h"
#include "protocol/compat/device_commands.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/session/security_key.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t LastCardDrive = 7;

Result CardBackupCheck(const MainUnit& unit) {
  constexpr uint32_t SupportsCardBackup = 0x100;
  return unit.Support.SupportFunction5 & SupportsCardBackup ? Success : UNIT_E_CPU_FUNCTION;
}

// Starts work that the controller finishes by itself.
Result JobStart(MainUnit& unit, Command command) { return Completed(unit, Request(unit, command).Exchange()); }

constexpr uint32_t CodeWiden(uint32_t code) { return code == UINT16_MAX ? UINT32_MAX : code; }

Result PreparationAwait(MainUnit& unit) {
  constexpr uint32_t StateRegister = 690;
  constexpr uint16_t Prepared = 2;
  constexpr uint32_t PollMilliseconds = 50;
  const uint32_t start = platform::TickCount();
  do {
    uint16_t state = 0;
    ZT_TRY(DeviceBatchRead(unit, SpecialRegisterAt(StateRegister), 1, RecordBytes(state)));
    if (state == Prepared) return Success;
    platform::Sleep(PollMilliseconds);
  } while (platform::TickCount() - start <= unit.ProtocolTimeout);
  return UNIT_E_LINE_TIMEOUT;
}

}  // namespace

Result BackupDataTn(MainUnit& unit) {
  ZT_TRY(SecurityKeyFileCheck(unit, {}));
  return JobStart(unit, command::BackupData);
}

Result BackupDataCancelTn(MainUnit& unit, uint32_t* value) {
  constexpr uint16_t SupportsBackupCancel = 0x10;
  if (!(unit.Support.SupportFunction4 & SupportsBackupCancel)) return UNIT_E_CPU_FUNCTION;
  if (value == nullptr) return UNIT_E_NULL_ARGUMENT;
  Request request(unit, command::BackupDataCancel);
  ZT_TRY(request.Exchange());
  uint16_t word = 0;
  ZT_TRY(request.Reply().Read(word));
  *value = word;
  return Success;
}

Result BackupDataResultReadTn(MainUnit& unit, uint32_t* state, uint32_t* code) {
  ZT_TRY(RemoteBackupDeviceDataResultReadTn(unit, state, code));
  *code = CodeWiden(*code);
  return Success;
}

Result SetBackupFlagTn(MainUnit& unit, uint32_t closeFlag, uint32_t deleteFlag) {
  unit.Files.BackupFlag = closeFlag;
  unit.Files.BackupFlag2 = deleteFlag;
  return Completed(unit, Success);
}

Result RemoteBackupDeviceDataTn(MainUnit& unit) { return JobStart(unit, command::RemoteBackupDeviceData); }

Result RemoteBackupDeviceDataDeleteTn(MainUnit& unit) { return JobStart(unit, command::RemoteBackupDeviceDataDelete); }

Result RemoteBackupDeviceDataResultReadTn(MainUnit& unit, uint32_t* state, uint32_t* code) {
  constexpr ZtString Points[] = {{"SM681"}, {"SD681"}};
  uint16_t values[2]{};
  ZT_TRY(DevicePointsRead(unit, Points, values));
  *state = values[0] != 0;
  *code = values[1];
  return Completed(unit, Success);
}

Result CpuBackupToMemoryCardDataSizeReadTn(MainUnit& unit, uint32_t drive, uint32_t* size) {
  ZT_TRY(CardBackupCheck(unit));
  if (drive > LastCardDrive) return UNIT_E_DRIVE;
  Request request(unit, command::CpuBackupDataSizeRead);
  request.U16(drive);
  ZT_TRY(request.Exchange());
  return request.Reply().Read(*size);
}

Result CpuBackupToMemoryCardPrepareTn(MainUnit& unit, uint32_t mode) {
  ZT_TRY(CardBackupCheck(unit));
  if (mode > 1) return UNIT_E_MODE;
  ZT_TRY(ValueSend(unit, command::CpuBackupPrepare, mode));
  return PreparationAwait(unit);
}

Result CpuBackupToMemoryCardStartTn(MainUnit& unit, uint32_t drive, uint32_t flag, uint32_t option, uint32_t mode,
                                    const char* text) {
  constexpr size_t TextSize = 32;
  ZT_TRY(CardBackupCheck(unit));
  if (drive > LastCardDrive) return UNIT_E_DRIVE;
  if (option != 0 && !InRange(option, 2, 4)) return UNIT_E_BACKUP_OPTION;
  if (mode > 1) return UNIT_E_MODE;
  Request request(unit, command::CpuBackupStart);
  request.U16(mode).U16(drive).U16(flag == 1 ? option | 1 : option);
  request.Field(BytesOf(TextOf(text, TextSize)), TextSize, ' ');
  return request.Exchange();
}

Result CpuRestoreFromMemoryCardTn(MainUnit& unit) {
  ZT_TRY(CardBackupCheck(unit));
  return Request(unit, command::CpuRestore).Exchange();
}

Result VerifyProgramMemoryTn(MainUnit& unit) { return JobStart(unit, command::VerifyProgramMemory); }

Result ReadVerifyProgramMemoryResultTn(MainUnit& unit, uint32_t* result, uint32_t* state) {
  constexpr ZtString Points[] = {{"SD167"}, {"SD168"}};
  if (result == nullptr || state == nullptr) return UNIT_E_NULL_ARGUMENT;
  uint16_t values[2]{};
  ZT_TRY(DevicePointsRead(unit, Points, values));
  *result = CodeWiden(values[1]);
  *state = values[0];
  return Completed(unit, Success);
}

}  // namespace ztunit

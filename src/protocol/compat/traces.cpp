#include "protocol/compat/traces.h"

#include "protocol/compat/device_access.h"
#include "protocol/compat/file_access.h"
#include "protocol/compat/registrations.h"
#include "protocol/compat/trace_image.h"
#include "protocol/compat/work_devices.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr TraceRelays ProgramRelays{"SM811", "SM813"};
constexpr const char* SfcRunRelay = "SM821";
constexpr const char* LatchTriggerRelay = "SM807";

Result SettingsRead(CompatUnit& unit, uint32_t type, uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return TraceDataFileRead(unit, drive, TraceFileNameMake(name, FileTypeExtension(type)).c_str(), size, buffer);
}

Result SettingsWrite(CompatUnit& unit, uint32_t type, TraceFileSize sizeOf, uint32_t drive, const char* name,
                     int32_t size, const void* image) {
  ZT_TRY(DriveCheck(drive));
  uint32_t fileSize = 0;
  ZT_TRY(sizeOf(unit, BytesAt(image, std::max(size, 0)), fileSize));
  return TraceDataFileWrite(unit, drive, TraceFileNameMake(name, FileTypeExtension(type)).c_str(), fileSize, size,
                            image);
}

Result RegisteredFileLocate(CompatUnit& unit, const char* extension, uint32_t mode, uint32_t drive, const char* name,
                            LocatedFile& file) {
  return CarriesArguments(mode) ? FileLocate(unit, drive, name, extension, file) : Success;
}

Result Regist(CompatUnit& unit, Command command, const char* extension, uint32_t mode, uint32_t drive,
              const char* name) {
  LocatedFile file;
  ZT_TRY(RegisteredFileLocate(unit, extension, mode, drive, name, file));
  return TraceRegistSend(unit, command, mode, file);
}

Result StatusValuesRead(CompatUnit& unit, const LocatedFile& file, TraceStatus& status) {
  uint32_t headerLength = 0;
  uint32_t settingsLength = 0;
  ZT_TRY(TraceStatusGet(unit, file, headerLength, settingsLength));
  uint16_t values[2] = {};
  ZT_TRY(FileDataRead(unit, file, headerLength + settingsLength + TraceValuesOffset, RecordBytes(values)));
  status.Value1 = values[0];
  status.Value2 = values[1];
  return Success;
}

Result FullStatusRead(CompatUnit& unit, uint32_t table, TraceStatus& status) {
  LocatedFile file;
  ZT_TRY(TraceTableRead(unit, table, status, file));
  ZT_TRY(FileLock(unit, LockMode::Lock, file));
  const Result result = StatusValuesRead(unit, file, status);
  FileLock(unit, LockMode::Release, file);  // its failure does not spoil values that have arrived
  return Completed(unit, result);
}

}  // namespace

Result TraceRegistSend(CompatUnit& unit, Command command, uint32_t mode, const LocatedFile& file) {
  if (!CarriesArguments(mode)) return RegistModeSend(unit, command, mode);
  Request request(unit, command);
  request.U16(mode).U16(file.Drive).U16(file.Number).Put(file.Name);
  return Completed(unit, request.Exchange());
}

Result TraceRelaysWrite(CompatUnit& unit, const TraceRelays& relays, uint32_t mode) {
  if (mode > 1) return UNIT_E_MODE;
  const ZtString names[] = {{relays.Run}, {relays.Trigger}};
  const uint16_t values[] = {static_cast<uint16_t>(mode), 0};
  return unit.DeviceRandomWrite(names, 2, values);
}

Result TraceTableRead(CompatUnit& unit, uint32_t table, TraceStatus& status, LocatedFile& file) {
  struct {
    uint16_t State;
    uint16_t Reserved[3];
    uint16_t Drive;
    uint16_t Number;
    PaddedName Name;
  } words{};
  status = {sizeof status, TraceStateUnknown, 0, 0};
  ZT_TRY(WorkDeviceDataRead(unit, table, 0, RecordBytes(words)));
  status.State = words.State;
  file = {words.Drive, words.Name, words.Number};
  return DriveCheck(file.Drive) == Success ? Success : UNIT_E_REPLY_INVALID;
}

Result TraceStateRead(CompatUnit& unit, uint32_t table, uint32_t presetState, TraceStatus& status) {
  status = {sizeof status, presetState, 0, 0};
  uint16_t state = 0;
  ZT_TRY(WorkDeviceDataRead(unit, table, 0, RecordBytes(state)));
  status.State = state;
  unit.Status.Complete();
  return Success;
}

// ---- Program trace ----

Result CompatUnit::ProgramTraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return SettingsWrite(*this, FILE_TYPE_VTP, CompatSamplingFileSize, drive, name, size, image);
}

Result CompatUnit::ProgramTraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return SettingsRead(*this, FILE_TYPE_VTP, drive, name, size, buffer);
}

Result CompatUnit::ProgramTraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  return Regist(*this, command::ProgramTraceRegist, "VTP", mode, drive, name);
}

Result CompatUnit::ProgramTraceRun(uint32_t mode) {
  return Completed(*this, TraceRelaysWrite(*this, ProgramRelays, mode));
}

Result CompatUnit::ProgramTraceTriggerON() { return BitDeviceSet(*this, ProgramRelays.Trigger, true); }

Result CompatUnit::ProgramTraceStatusRead(TraceStatus* status) {
  return FullStatusRead(*this, work_table::ProgramTrace, *status);
}

Result CompatUnit::ProgramTraceResultRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VTP, size, buffer);
}

// ---- Sampling trace ----

Result CompatUnit::SamplingTraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return SettingsWrite(*this, FILE_TYPE_VTS, CompatSamplingFileSize, drive, name, size, image);
}

Result CompatUnit::SamplingTraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return SettingsRead(*this, FILE_TYPE_VTS, drive, name, size, buffer);
}

Result CompatUnit::SamplingTraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  return Regist(*this, command::SamplingTraceRegist, "VTS", mode, drive, name);
}

Result CompatUnit::SamplingTraceRun(uint32_t mode) {
  return Completed(*this, TraceRelaysWrite(*this, SamplingRelays, mode));
}

Result CompatUnit::SamplingTraceTriggerON() { return BitDeviceSet(*this, SamplingRelays.Trigger, true); }

Result CompatUnit::SamplingTraceStatusRead(TraceStatus* status) {
  return FullStatusRead(*this, work_table::SamplingTrace, *status);
}

Result CompatUnit::SamplingTraceResultRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VTS, size, buffer);
}

// ---- SFC trace ----

Result CompatUnit::SfcTraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return SettingsWrite(*this, FILE_TYPE_VTR, CompatSfcFileSize, drive, name, size, image);
}

Result CompatUnit::SfcTraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return SettingsRead(*this, FILE_TYPE_VTR, drive, name, size, buffer);
}

Result CompatUnit::SfcTraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  return Regist(*this, command::SfcTraceRegist, "VTR", mode, drive, name);
}

Result CompatUnit::SfcTraceRun(uint32_t mode) {
  return mode <= 1 ? BitDeviceSet(*this, SfcRunRelay, mode == 1) : UNIT_E_MODE;
}

Result CompatUnit::SfcTraceStatusRead(TraceStatus* status) {
  return TraceStateRead(*this, work_table::SfcTrace, 0, *status);
}

Result CompatUnit::SfcTraceResultRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VTR, size, buffer);
}

// ---- Status-latch trace ----

Result CompatUnit::StatusLatchTraceDataWrite(uint32_t drive, const char* name, int32_t size, const void* image) {
  return SettingsWrite(*this, FILE_TYPE_VTL, CompatLatchFileSize, drive, name, size, image);
}

Result CompatUnit::StatusLatchTraceDataRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return SettingsRead(*this, FILE_TYPE_VTL, drive, name, size, buffer);
}

Result CompatUnit::StatusLatchTraceRegist(uint32_t mode, uint32_t drive, const char* name) {
  LocatedFile file;
  ZT_TRY(RegisteredFileLocate(*this, "VTL", mode, drive, name, file));
  return StatusLatchTraceRegistSend(mode, file);
}

Result CompatUnit::StatusLatchTraceRegistSend(uint32_t mode, const LocatedFile& file) {
  return TraceRegistSend(*this, command::StatusLatchTraceRegist, mode, file);
}

Result CompatUnit::StatusLatchTraceTriggerON() { return BitDeviceSet(*this, LatchTriggerRelay, true); }

Result CompatUnit::StatusLatchTraceStatusRead(TraceStatus* status) {
  return TraceStateRead(*this, work_table::StatusLatchTrace, 0, *status);
}

Result CompatUnit::StatusLatchTraceResultRead(uint32_t drive, const char* name, uint32_t* size, void* buffer) {
  return FileRead(drive, name, FILE_TYPE_VTL, size, buffer);
}

}  // namespace ztunit

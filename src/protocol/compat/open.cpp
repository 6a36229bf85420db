#include "protocol/compat/open.h"

#include "platform/clock.h"
#include "protocol/compat/device_commands.h"
#include "protocol/compat/identification.h"
#include "protocol/line_speed.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

constexpr uint32_t PointTableEntryMax = 128;

Result ProbedModelCheck(uint16_t modelCode) { return (modelCode & 0xF0) == 0x20 ? Success : UNIT_E_CPU_MISMATCH; }

// Tells a silent controller the line's speed at the fallback speed, and opens the line again.
Result ProbeAtFallbackSpeed(CompatUnit& unit, OpenParameter& record) {
  uint32_t actualRate = 0;
  ZT_TRY(FallbackReopen(unit, record, actualRate));
  uint16_t modelCode = 0;
  Result probed = Success;
  const auto probe = [&] { return ConnectProbe(unit, modelCode); };
  ZT_TRY(unit.CloseOnFailure(AtFallbackSpeed(unit, unit.OpenParameterCopy, actualRate, probed, probe)));
  unit.ZTCommunicationUNITSerial::Close();
  ZT_TRY(FirstFailure(probed, ProbedModelCheck(modelCode)));
  record.BaudRate = unit.BaudRate;
  return unit.ZTCommunicationUNITSerial::Open(&record);
}

// What the CPU module makes of a table is its own business, but it must have been given the table.
Result Reached(Result result) {
  return result == UNIT_E_MODULE_NOT_LOADED || result == UNIT_E_ENTRY_MISSING ? result : Success;
}

Result DeviceCheckTableLoad(CompatUnit& unit, OpenInitialRecord& record) {
  DeviceCheckInput input{};
  ZT_TRY(DeviceBatchRead(unit, SpecialRegisterAt(DeviceSizeRegister), BasicDeviceSizeCount,
                         WordsAt(input.data(), BasicDeviceSizeCount)));
  ZT_TRY(Reached(unit.CpuProxy.DeviceCheckTableMake2(input.data(), unit.OpenParameterCopy.DeviceCheckOption)));
  return Reached(unit.CpuProxy.DevicePointTableAddressGet(&record.DevicePointTable));
}

Result WorkDeviceTableLoad(CompatUnit& unit) {
  const auto read = [&](const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
    return DeviceBatchRead(unit, first, points, data);
  };
  WorkDeviceImage image(unit);
  ZT_TRY(image.Fetch(0, 1, read));
  uint32_t words = 0;
  ZT_TRY(image.FetchAll(LoadU16(image.Bytes(), 0), read, words));
  return Reached(image.HandOver(words));
}

}  // namespace

void CompatRouteSettle(CompatUnit& unit, OpenParameter& record) {
  if (record.NetworkNumber != 0) {
    if (record.StationNumber == 0) record.StationNumber = station::Control;
  } else if (record.StationNumber != station::Connected) {
    unit.Limits.ByteCountMax = 64;
    unit.Limits.WordCountMax = 32;
    unit.Limits.RandomPointMax = 6;
    unit.Limits.DwordCountMax = 16;
    unit.Limits.FileListCountMax = 2;
    unit.Limits.FileInfoCountMax = 1;
  }
}

Result CompatUnit::Open(OpenParameter* parameter) {
  OpenParameterCopy = *parameter;
  OpenParameter record = *parameter;
  CompatRouteSettle(*this, record);
  ZT_TRY(ZTCommunicationUNITSerial::Open(&record));
  PortProxy.BaudRateGet(&BaudRate);
  ProtocolTimeout = record.TimeOut;

  uint16_t modelCode = 0;
  const bool answered = ConnectProbe(*this, modelCode) == Success;
  ZT_TRY(answered ? CloseOnFailure(ProbedModelCheck(modelCode)) : ProbeAtFallbackSpeed(*this, record));
  platform::Sleep(LineSettleMs);

  const RouteScope ownStation(*this, Route::OwnStation());
  return CloseOnFailure(AccessHandshake(*this));
}

Result CpuTypeConfirm(CompatUnit& unit, uint32_t& cpuType) {
  const ProgressPause pause(unit, ProgressPause::ThenOn);
  char name[ZtModelNameSize];
  ZT_TRY(unit.Confirmation(ModelReadFull, &cpuType, name));
  return cpuType != 0 ? Success : UNIT_E_CPU_UNKNOWN;
}

// This layer has no quick way to the work-device table, so the quick mode leaves that table out.
Result CompatUnit::OpenInitial(OpenInitialRecord* record, uint32_t mode) {
  uint32_t cpuType = 0;
  ZT_TRY(CpuTypeConfirm(*this, cpuType));
  if (mode != ZtOpenInitialWorkDevicesOnly) ZT_TRY(DeviceCheckTableLoad(*this, *record));
  return mode == ZtOpenInitialQuick ? Success : WorkDeviceTableLoad(*this);
}

Result CompatUnit::OpenStatusRead(OpenStatusRecord* record) {
  uint32_t size = 0;
  ZT_TRY(CpuProxy.DevicePointTableSizeGet(size));
  if (size > PointTableEntryMax) return UNIT_E_SIZE;
  return Completed(*this, Reached(CpuProxy.DevicePointTableGet(&record->EntryCount)));
}

Result CompatUnit::OpenStatusWrite(const OpenStatusRecord* record) {
  if (record->EntryCount > PointTableEntryMax) return UNIT_E_SIZE;
  const Result made =
      CpuProxy.DeviceCheckTableMake(&record->EntryCount, record->EntryCount, OpenParameterCopy.DeviceCheckOption);
  return Completed(*this, Reached(made));
}

}  // namespace ztunit

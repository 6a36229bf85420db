// Requests that the controller keeps and carries out by itself. The layers differ only in ProgramLocate.
#include "protocol/compat/registrations.h"

#include "protocol/compat/device_conversion.h"
#include "protocol/compat/file_access.h"
#include "protocol/compat/work_devices.h"
#include "protocol/program_step.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

Result ConditionDeviceConvert(CompatUnit& unit, const ZtString* name, uint32_t kind, DeviceDescriptor& descriptor) {
  DevicePoint point;
  ZT_TRY(DeviceConvertCall2(unit, name, point));
  descriptor = point.Descriptor;
  return point.Kind == kind ? Success : UNIT_E_DEVICE_KIND;
}

// A program's number and name with the host's record go into a work table before the registration.
Result PartsBlockWrite(CompatUnit& unit, const char* program, const void* record) {
  constexpr uint32_t BlockWords = 53;
  LocatedFile file;
  ZT_TRY(unit.ProgramLocate(program, file));
  std::array<uint8_t, 2 * BlockWords> block{};
  Writer writer(block);
  writer.U16(file.Number).Put(file.Name);
  writer.Bytes(BytesAt(record, writer.Room()));
  unit.Status.Expect(DivideUp(BlockWords, unit.Limits.WordCountMax) + 1);
  return RunWriteSendLoop(unit, work_table::Parts, 0, block, unit.Limits.WordCountMax);
}

}  // namespace

Result RegistModeSend(CompatUnit& unit, Command command, uint32_t mode) {
  if (mode > 3) return UNIT_E_MODE;
  return Completed(unit, ValueSend(unit, command, mode));
}

Result ConditionDevicesConvert(CompatUnit& unit, uint32_t conditions, const ZtString* wordDevice,
                               const ZtString* bitDevice, uint32_t valueKind, ConditionDevices& devices) {
  if (conditions & CONDITION_WORD_DEVICE)
    ZT_TRY(ConditionDeviceConvert(unit, wordDevice, DEVICE_KIND_WORD, devices.Word));
  if (conditions & CONDITION_BIT_DEVICE) {
    ZT_TRY(ConditionDeviceConvert(unit, bitDevice, DEVICE_KIND_BIT, devices.Bit));
    if (valueKind != 2 && valueKind != 4) return UNIT_E_CONDITION_VALUE;
  }
  return Success;
}

Result CompatUnit::ProgramLocate(const char* name, LocatedFile& file) {
  return FileLocate(*this, 0, name, "VPG", file);
}

Result CompatUnit::ProgramListRegist(uint32_t mode) { return RegistModeSend(*this, command::ProgramListRegist, mode); }

Result CompatUnit::IntProgramListRegist(uint32_t mode) {
  return RegistModeSend(*this, command::IntProgramListRegist, mode);
}

Result CompatUnit::PartsRegist(uint32_t mode, const char* program, const void* record) {
  if (CarriesArguments(mode)) ZT_TRY(PartsBlockWrite(*this, program, record));
  return RegistModeSend(*this, command::PartsRegist, mode);
}

Result CompatUnit::PartsRun(uint32_t mode) {
  return mode <= 1 ? RegistModeSend(*this, command::PartsRun, mode) : UNIT_E_MODE;
}

Result CompatUnit::ProgramMonitorRegist(uint32_t mode, const char* program) {
  if (!CarriesArguments(mode)) return RegistModeSend(*this, command::ProgramMonitorRegist, mode);
  LocatedFile file;
  ZT_TRY(ProgramLocate(program, file));

  Request request(*this, command::ProgramMonitorRegist);
  request.U16(mode).U16(file.Number).Put(file.Name);
  return Completed(*this, request.Exchange());
}

Result CompatUnit::RandomReadConditionRegist(uint32_t mode, uint32_t conditions, uint32_t stepKind, const char* program,
                                             const ProgramStepRecord* step, const ZtString* wordDevice, int32_t value1,
                                             int32_t value2, const ZtString* bitDevice, uint32_t valueKind) {
  if (!CarriesArguments(mode)) return RegistModeSend(*this, command::RandomReadConditionRegist, mode);
  ZT_TRY(ConditionBitsCheck(conditions));
  LocatedFile file;
  ProgramStepRecord position{};
  if (conditions & CONDITION_STEP) {
    if (!IsOneOf(stepKind, {2, 4, 5, 10, 15})) return UNIT_E_CONDITION_KIND;
    ZT_TRY(ProgramLocate(program, file));
    position = *step;
    ZT_TRY(ConditionCheck(position));
  }
  ConditionDevices devices;
  ZT_TRY(ConditionDevicesConvert(*this, conditions, wordDevice, bitDevice, valueKind, devices));

  Request request(*this, command::RandomReadConditionRegist);
  request.U16(mode).U8(conditions).U8(stepKind).U16(file.Number).Put(file.Name).Put(position);
  request.Put(devices.Word).U16(value1).U16(value2).Put(devices.Bit).U16(valueKind);
  return Completed(*this, request.Exchange());
}

Result CompatUnit::ScanTimeRegist(uint32_t mode, const char* program, const ProgramStepRecord* start,
                                  const ProgramStepRecord* end) {
  if (!CarriesArguments(mode)) return RegistModeSend(*this, command::ScanTimeRegist, mode);
  LocatedFile file;
  ZT_TRY(ProgramLocate(program, file));
  ZT_TRY(ConditionCheck(*start));
  ZT_TRY(ConditionCheck(*end));

  // The controller takes the first step that is no longer measured.
  ProgramStepRecord behind = *end;
  ++behind.StartStep;
  Request request(*this, command::ScanTimeRegist);
  request.U16(mode).U16(file.Number).Put(file.Name).Put(*start).Put(behind);
  return Completed(*this, request.Exchange());
}

Result CompatUnit::SimulationRegist(uint32_t mode, int32_t option, int32_t selector, uint32_t drive, const char* name) {
  constexpr int32_t SelectFile = 2;
  if (!CarriesArguments(mode)) return RegistModeSend(*this, command::SimulationRegist, mode);
  if (!InRange(option, 0, 3)) return UNIT_E_SIMULATION_MODE;
  if (!InRange(selector, 0, SelectFile)) return UNIT_E_SIMULATION_SELECT;
  LocatedFile file;
  if (selector == SelectFile) ZT_TRY(FileLocate(*this, drive, name, "VDS", file));

  Request request(*this, command::SimulationRegist);
  request.U16(mode).U8(option).U8(selector);
  if (selector == SelectFile) request.U16(file.Number).U16(drive).Put(file.Name);
  return Completed(*this, request.Exchange());
}

Result CompatUnit::SkipRunRegist(uint32_t mode, const char* program, int32_t count, const void* ranges) {
  constexpr int32_t RangeMax = 8;
  constexpr size_t RangeSize = 8;
  if (!CarriesArguments(mode)) return RegistModeSend(*this, command::SkipRunRegist, mode);
  LocatedFile file;
  ZT_TRY(FileNameCheck(program, "VPG", file.Name));
  if (!InRange(count, 1, RangeMax)) return UNIT_E_SIZE;
  ZT_TRY(ProgramLocate(program, file));

  Request request(*this, command::SkipRunRegist);
  request.U16(mode).U16(file.Number).Put(file.Name).U16(count).Bytes(BytesAt(ranges, count * RangeSize));
  return Completed(*this, request.Exchange());
}

}  // namespace ztunit

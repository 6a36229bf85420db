#include <algorithm>
#include <cstring>

#include "standins/common/devices.h"
#include "standins/common/entry.h"
#include "standins/common/keys.h"
#include "standins/cpu/cpu_standin.h"
#include "ztunit/cpu_records.h"

namespace ztunit::standin {
namespace {

constexpr uint8_t ParameterArea = 0xBF;

Result NameConvert(CpuStandin& cpu, const char* entry, const DeviceConversion& conversion) {
  const auto& arguments = *static_cast<const DeviceConvertArguments*>(conversion.Arguments);
  ZT_TRY(cpu.Calls.Record(entry, {conversion.Mode}, arguments.Name->Text));
  const std::optional<DevicePoint> point = DevicePoint::Named(arguments.Name->Text);
  if (!point) return UnknownDevice;
  if (conversion.Mode == DEVICE_CONVERT_POINT) std::memset(arguments.Descriptor, 0, sizeof(DeviceDescriptor));
  point->Describe(BytesAt(arguments.Descriptor, sizeof(BatchDeviceDescriptor)));
  *arguments.Kind = point->Kind();
  *arguments.Number = point->Number;
  return Success;
}

Result NameFind(CpuStandin& cpu, const DeviceConversion& conversion) {
  const auto& arguments = *static_cast<const DeviceNameArguments*>(conversion.Arguments);
  cpu.LastName = DevicePoint::Described(arguments.Descriptor->Bytes).Name();
  ZT_TRY(cpu.Calls.Record("DeviceConvert", {conversion.Mode}, cpu.LastName));
  arguments.Name->Text = cpu.LastName.c_str();
  return cpu.LastName.empty() ? UnknownDevice : Success;
}

uint32_t SequenceWrite(const DeviceDescriptor* points, uint32_t count, uint8_t* sequence) {
  for (const DeviceDescriptor& point : std::span(points, count)) {
    sequence = std::copy_n(point.Bytes, sizeof(BatchDeviceDescriptor), sequence);
  }
  return count * sizeof(BatchDeviceDescriptor);
}

uint32_t WorkItem(const CpuStandin& cpu, size_t index) {
  return index < cpu.WorkItems.size() ? cpu.WorkItems[index] : 0;
}

}  // namespace

STANDIN_ENTRY CpuStandin* CreateCPU() { return new CpuStandin; }
STANDIN_ENTRY void DeleteCPU(CpuStandin* cpu) { delete cpu; }

STANDIN_ENTRY Result DeviceConvert(CpuStandin* cpu, const DeviceConversion* conversion) {
  if (conversion->Mode == DEVICE_CONVERT_NAME) return NameFind(*cpu, *conversion);
  return NameConvert(*cpu, __func__, *conversion);
}

STANDIN_ENTRY Result DeviceConvertEX(CpuStandin* cpu, const DeviceConversion* conversion) {
  return NameConvert(*cpu, __func__, *conversion);
}

STANDIN_ENTRY Result DeviceCheckConvert(CpuStandin* cpu, uintptr_t value) {
  return cpu->Calls.Record(__func__, {value});
}

STANDIN_ENTRY Result DeviceCheckConvertEX(CpuStandin* cpu, uintptr_t value) {
  return cpu->Calls.Record(__func__, {value});
}

STANDIN_ENTRY Result DeviceSizeCheckConvert(CpuStandin* cpu, const ZtString* name, BatchDeviceDescriptor* descriptor) {
  ZT_TRY(cpu->Calls.Record(__func__, {}, name->Text));
  // The number may be left out.
  const std::optional<DevicePoint> point = DevicePoint::Named(std::string(name->Text) + '0');
  if (!point) return UnknownDevice;
  DevicePoint{.Code = point->Code, .Extension = point->Extension, .Split = point->Split}.Describe(
      RecordBytes(*descriptor));
  return Success;
}

// An entry of a trace file begins with its device code.
STANDIN_ENTRY Result DeviceTypeCheck(CpuStandin* cpu, const uint8_t* entry, uint32_t* kind) {
  ZT_TRY(cpu->Calls.Record(__func__));
  *kind = DevicePoint{.Code = entry[0]}.Kind();
  return *kind != 0 ? Success : UnknownDevice;
}

STANDIN_ENTRY Result DeviceSequenceConvert(CpuStandin* cpu, const DeviceDescriptor* points, uint32_t words,
                                           uint32_t bits, uint32_t dwords, uint8_t* sequence, uint32_t* length) {
  ZT_TRY(cpu->Calls.Record(__func__, {words, bits, dwords}));
  if ((words + bits + dwords) * sizeof(BatchDeviceDescriptor) > *length) return UNIT_E_SIZE;
  *length = SequenceWrite(points, words + bits + dwords, sequence);
  return Success;
}

STANDIN_ENTRY Result DeviceSequenceConvertEX(CpuStandin* cpu, const DeviceDescriptor* points, uint32_t* words,
                                             uint32_t* bits, uint32_t* dwords, uint8_t* sequence, uint32_t* length) {
  ZT_TRY(cpu->Calls.Record(__func__, {*words, *bits, *dwords, *length}));
  uint32_t room = *length / sizeof(BatchDeviceDescriptor);
  for (uint32_t* count : {words, bits, dwords}) {
    *count = std::min(*count, room);
    room -= *count;
  }
  *length = SequenceWrite(points, *words + *bits + *dwords, sequence);
  return Success;
}

STANDIN_ENTRY Result DeviceCheckTableMake(CpuStandin* cpu, const void*, uint32_t count, uint32_t option) {
  return cpu->Calls.Record(__func__, {count, option});
}

STANDIN_ENTRY Result DeviceCheckTableMake2(CpuStandin* cpu, const uint8_t* registers, uint32_t option) {
  ZT_TRY(cpu->Calls.Record(__func__, {option}));
  cpu->CheckInput.assign(registers, registers + cpu->CheckInputSize);
  return Success;
}

STANDIN_ENTRY uint32_t DevicePointTableSizeGet(CpuStandin* cpu) {
  ZT_TRY(cpu->Calls.Record(__func__));
  return cpu->PointTable.size();
}

STANDIN_ENTRY Result DevicePointTableGet(CpuStandin* cpu, uint8_t* table) {
  ZT_TRY(cpu->Calls.Record(__func__));
  std::ranges::copy(cpu->PointTable, table);
  return Success;
}

STANDIN_ENTRY Result DevicePointTableAddressGet(CpuStandin* cpu, void* field) {
  ZT_TRY(cpu->Calls.Record(__func__));
  const void* address = cpu->PointTable.data();
  std::memcpy(field, &address, sizeof address);
  return Success;
}

STANDIN_ENTRY Result WorkDeviceTableMake(CpuStandin* cpu, const void* image, uint32_t size) {
  ZT_TRY(cpu->Calls.Record(__func__, {size}));
  cpu->WorkItems.clear();
  for (uint32_t at = 0; at + 4 <= size; at += 4) cpu->WorkItems.push_back(LoadU32(BytesAt(image, size), at));
  return Success;
}

STANDIN_ENTRY Result WorkDeviceTableRead(CpuStandin* cpu, uint32_t index, uint32_t count, void* items) {
  ZT_TRY(cpu->Calls.Record(__func__, {index, count}));
  for (uint32_t at = 0; at < count; ++at) StoreU32(BytesAt(items, 4 * count), 4 * at, WorkItem(*cpu, index + at));
  return Success;
}

STANDIN_ENTRY Result WorkDeviceConvert(CpuStandin* cpu, uint32_t table, uint32_t start, WorkDeviceLocation* location,
                                       uint32_t* words) {
  ZT_TRY(cpu->Calls.Record(__func__, {table, start}));
  location->Descriptor = {ParameterArea, ParameterArea, WorkItem(*cpu, 2 * table - 1) + start};
  *words = WorkItem(*cpu, 2 * table) - start;
  return Success;
}

STANDIN_ENTRY Result SetCpuData(CpuStandin* cpu, uint32_t selector, uint8_t* key) {
  ZT_TRY(cpu->Calls.Record(__func__, {selector}));
  SiblingKeyMix(KeyTurn::Cpu, key);
  return Success;
}

}  // namespace ztunit::standin

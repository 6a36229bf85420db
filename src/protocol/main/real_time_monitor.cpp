// The real-time monitor answers a missing pointer with UNIT_E_OUT_OF_MEMORY, which its hosts expect.
#include "protocol/main/real_time_monitor.h"

#include "protocol/compat/point_list.h"
#include "protocol/compat/registrations.h"
#include "protocol/file_names.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/stated_reply.h"
#include "protocol/program_step.h"
#include "protocol/request.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr size_t DeviceEntrySize = 8;
constexpr size_t DataSize = 1920;

// All zero while its trigger is off.
using RealTimeMonCondition = std::array<uint8_t, 112>;

Result ConditionMake(MainUnit& unit, const RealTimeMonTrigger& trigger, RealTimeMonCondition& condition) {
  constexpr size_t ProgramNameSize = 14;
  ZT_TRY(ConditionBitsCheck(trigger.Conditions));
  FilePath program;
  ProgramStepRecord position{};
  if (trigger.Conditions & CONDITION_STEP) {
    if (!IsOneOf(trigger.StepKind, {2, 4, 5, 6, 15})) return UNIT_E_CONDITION_KIND;
    PaddedName checked;
    ZT_TRY(FileNameCheck(trigger.Program, "VPG", checked));
    ZT_TRY(FileOpenSequence(0, trigger.Program, FILE_TYPE_VPG, program));
    position = trigger.Step;
    ZT_TRY(ConditionCheck(position));
  }
  const ZtString wordDevice{trigger.WordDevice};
  const ZtString bitDevice{trigger.BitDevice};
  ConditionDevices devices;
  ZT_TRY(ConditionDevicesConvert(unit, trigger.Conditions, &wordDevice, &bitDevice, trigger.ValueKind, devices));
  if ((trigger.Conditions & CONDITION_BIT_DEVICE) && trigger.Flag > 1) return UNIT_E_CONDITION_COUNT;

  Writer writer(condition);
  writer.U8(trigger.Conditions).U8(trigger.StepKind).Field(BytesOf(program.Text), ProgramNameSize).Put(position);
  writer.Put(devices.Word).U16(trigger.Value1).U16(trigger.Value2);
  writer.Put(devices.Bit).U16(trigger.ValueKind).U16(trigger.Value3).U8(trigger.Flag);
  return writer.Check();
}

Result DevicesConvert(MainUnit& unit, std::span<const ZtString> names, std::vector<DevicePoint>& points,
                      PointCounts& counts) {
  for (const ZtString& name : names) ZT_TRY(DeviceConvertCall2(unit, &name, points.emplace_back()));
  for (const DevicePoint& point : points) ZT_TRY(counts.Add(point.Kind));
  return Success;
}

Result RegistResultGet(Reader reply, RealTimeMonRegistResult& result) {
  ZT_TRY(reply.Read(result));
  for (size_t i = 0; i < sizeof result.Bytes; i += 2) std::swap(result.Bytes[i], result.Bytes[i + 1]);
  return Success;
}

}  // namespace

Result MainUnit::RealTimeMonRegist(uint32_t value1, uint32_t value2, uint32_t endTrigger, uint32_t startTrigger,
                                   const RealTimeMonRecord* record, const ZtString* names,
                                   RealTimeMonRegistResult* result) {
  const auto startOn = static_cast<uint8_t>(startTrigger);
  const auto endOn = static_cast<uint8_t>(endTrigger);
  if (startOn > 1) return UNIT_E_PROGRAM_RUN_ARG;
  if (record == nullptr) return UNIT_E_OUT_OF_MEMORY;
  RealTimeMonCondition start{};
  if (startOn) ZT_TRY(ConditionMake(*this, record->Start, start));

  if (record->Entries == nullptr) return UNIT_E_OUT_OF_MEMORY;
  std::vector<DevicePoint> points;
  PointCounts counts;
  ZT_TRY(DevicesConvert(*this, {names, size_t{record->DeviceCount}}, points, counts));

  if (endOn > 1) return UNIT_E_PROGRAM_RUN_ARG;
  RealTimeMonCondition end{};
  if (endOn) ZT_TRY(ConditionMake(*this, record->End, end));

  Request request(*this, command::RealTimeMonRegist);
  request.U16(value1).U8(value2).U8(endOn).U8(startOn).Zeros(1).Put(start);
  counts.Put(request).Zeros(1).Bytes(BytesAt(record->Entries, points.size() * DeviceEntrySize));
  for (const DevicePoint& point : points) request.Put(point.Descriptor);
  request.U8(record->Selector).Zeros(1).U32(record->Selector == 0 ? record->Value : 0).Put(end);
  ZT_TRY(request.Exchange());
  return result != nullptr ? RegistResultGet(request.Reply(), *result) : Success;
}

Result MainUnit::RealTimeMonRun(int32_t value, uint32_t* length, void* buffer) {
  if (static_cast<uint16_t>(value) == 0) return UNIT_E_PROGRAM_RUN_ARG;
  if (length == nullptr || buffer == nullptr) return UNIT_E_OUT_OF_MEMORY;
  const ByteSpan room = BytesAt(buffer, DataSize);
  std::fill(room.begin(), room.end(), 0);
  *length = 0;

  Request request(*this, command::RealTimeMonRun);
  request.U16(value);
  ZT_TRY(request.Exchange());
  ByteView data;
  ZT_TRY(StatedReplyData(*this, request, data));
  if (data.size() > room.size()) return UNIT_E_REPLY_INVALID;
  std::copy(data.begin(), data.end(), room.begin());
  *length = data.size();
  Status.Complete();
  return Success;
}

Result MainUnit::RealTimeMonGetBufferSize(uint16_t* size) {
  if (size == nullptr) return UNIT_E_OUT_OF_MEMORY;
  *size = 0;
  return RealTimeMonGetBufferSizeCommand(*this, size);
}

Result RealTimeMonGetBufferSizeCommand(MainUnit& unit, uint16_t* size) {
  Request request(unit, command::RealTimeMonGetBufferSize);
  ZT_TRY(request.Exchange());
  return size != nullptr ? request.Reply().Read(*size) : Success;
}

}  // namespace ztunit

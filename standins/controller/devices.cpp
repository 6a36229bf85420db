// Devices in runs, in blocks, point by point and monitored. A double-word device keeps its halves under two numbers.
#include <algorithm>

#include "standins/controller/controller.h"
#include "ztunit/cpu_records.h"

namespace ztunit::standin {
namespace {

constexpr uint8_t ParameterArea = 0xBF, FunctionRegister = 0xAA;

DevicePoint PointTake(Fields& fields, size_t size = sizeof(BatchDeviceDescriptor)) {
  return DevicePoint::Described(fields.Bytes(size));
}

// One word per point, from words that hold sixteen bits each or as they are.
Words ValuesTake(Fields& fields, uint32_t count, bool bits) {
  Words values;
  uint16_t word = 0;
  for (uint32_t at = 0; at < count; ++at) {
    if (!bits || at % 16 == 0) word = fields.U16();
    values.push_back(bits ? word >> at % 16 & 1 : word);
  }
  return values;
}

void ValuesPut(Answer& answer, const Words& values, bool bits) {
  Words words(bits ? DivideUp(values.size(), 16) : 0);
  for (size_t at = 0; bits && at < values.size(); ++at) words[at / 16] |= (values[at] & 1) << at % 16;
  for (const uint16_t word : bits ? words : values) answer.U16(word);
}

// What the count of a run of FD stands for: its points in a batch, its words in a block.
enum class FdCount { Points, Words };

uint32_t CountTake(Fields& fields, const DevicePoint& first, FdCount fd) {
  return fields.U16() * (first.Code == FunctionRegister && fd == FdCount::Points ? 4 : 1);
}

void RunRead(const Controller& controller, Fields& fields, Answer& answer, FdCount fd) {
  const DevicePoint first = PointTake(fields);
  Words values(CountTake(fields, first, fd));
  for (uint32_t at = 0; at < values.size(); ++at) {
    const bool table = first.Code == ParameterArea;
    values[at] = table ? controller.Tables.Peek(first.Number + at) : controller.Devices.Peek(first, at);
  }
  ValuesPut(answer, values, first.Kind() == DEVICE_KIND_BIT);
}

void RunWrite(Controller& controller, Fields& fields, FdCount fd) {
  const DevicePoint first = PointTake(fields);
  uint32_t count = CountTake(fields, first, fd);
  // A batch of four-word points may end inside its last point, whose words that do not come stay as they are.
  if (first.Code == FunctionRegister && fd == FdCount::Points) {
    count = std::min<size_t>(count, fields.Rest().size() / 2);
  }
  const Words values = ValuesTake(fields, count, first.Kind() == DEVICE_KIND_BIT);
  for (uint32_t at = 0; at < values.size(); ++at) controller.Devices.At(first, at) = values[at];
}

Answer BatchRead(Controller& controller, const Command& command) {
  Fields fields(command);
  Answer answer;
  RunRead(controller, fields, answer, FdCount::Points);
  return answer;
}

Answer BatchWrite(Controller& controller, const Command& command) {
  Fields fields(command);
  RunWrite(controller, fields, FdCount::Points);
  return {};
}

Answer BlockRead(Controller& controller, const Command& command) {
  Fields fields(command);
  Answer answer;
  for (uint32_t blocks = fields.U16() + fields.U16(); blocks > 0; --blocks) {
    RunRead(controller, fields, answer, FdCount::Words);
  }
  return answer;
}

Answer BlockWrite(Controller& controller, const Command& command) {
  Fields fields(command);
  for (uint32_t blocks = fields.U16() + fields.U16(); blocks > 0; --blocks) {
    RunWrite(controller, fields, FdCount::Words);
  }
  return {};
}

// The points of a random access: the words, the bits, and the halves of the double words.
struct PointGroups {
  PointGroups(Fields& fields, const ByteVector& counts, size_t descriptorSize) {
    for (size_t group = 0; group < 3; ++group) {
      for (uint32_t left = counts[group]; left > 0; --left) {
        DevicePoint point = PointTake(fields, descriptorSize);
        if (group == Halves) Points[group].push_back({point.Code, 2 * point.Number});
        Points[group].push_back({point.Code, group == Halves ? 2 * point.Number + 1 : point.Number});
      }
    }
  }

  static constexpr size_t Bits = 1, Halves = 2;
  std::vector<DevicePoint> Points[3];
};

Answer PointValues(const Controller& controller, const PointGroups& groups) {
  Answer answer;
  answer.U16(0);
  for (size_t group = 0; group < 3; ++group) {
    Words values;
    for (const DevicePoint& point : groups.Points[group]) values.push_back(controller.Devices.Peek(point));
    ValuesPut(answer, values, group == PointGroups::Bits);
  }
  return answer;
}

Answer RandomRead(Controller& controller, const Command& command) {
  Fields fields(command);
  const ByteVector counts = fields.Bytes(4);
  // The point-table form brings the CPU module's table, and sequence data in place of the descriptors.
  const bool sequence = fields.U16() == 1;
  if (sequence) fields.Skip(fields.U16() - 2);
  return PointValues(controller, {fields, counts, sequence ? sizeof(BatchDeviceDescriptor) : sizeof(DeviceDescriptor)});
}

Answer RandomWrite(Controller& controller, const Command& command) {
  Fields fields(command);
  const ByteVector counts = fields.Bytes(4);
  const PointGroups groups(fields, counts, sizeof(DeviceDescriptor));
  for (size_t group = 0; group < 3; ++group) {
    const std::vector<DevicePoint>& points = groups.Points[group];
    const Words values = ValuesTake(fields, points.size(), group == PointGroups::Bits);
    for (size_t at = 0; at < points.size(); ++at) controller.Devices.At(points[at]) = values[at];
  }
  return {};
}

// A monitor's image comes as a file or, from a T-series host, as the block of a work table that the file's name ends
// in.
constexpr const char* MonitorFile = "MON.V01";
constexpr uint16_t MonitorTable = 0x39, MonitorBlockStart = 2048, NoMonitor = 0x4064;

Answer MonitorPlace(Controller& controller, const Command& command) {
  const StoredFile& file = controller.Drives.Put(0, MonitorFile, ByteVector(Fields(command).Skip(6).U32()));
  controller.Tables[MonitorTable].clear();
  return Answer().U16(file.Number).Text(PaddedNameOf(file.Name), 12);
}

Answer MonitorRegist(Controller& controller, const Command&) {
  const Words& table = controller.Tables[MonitorTable];
  Answer block;
  for (size_t at = MonitorBlockStart; at < table.size(); ++at) block.U16(table[at]);
  const ByteVector image = table.empty() ? controller.Drives.Contents(0, MonitorFile) : block.Data;

  Fields fields(image);
  const size_t headerSize = Fields(image).U16();
  const size_t sectionSize = fields.Skip(headerSize).U16();
  if (sectionSize == 0 || headerSize + sectionSize != image.size()) return Refusal(NoMonitor);
  controller.Monitor = fields.Bytes(sectionSize - 2);
  return {};
}

Answer MonitorRead(Controller& controller, const Command&) {
  if (controller.Monitor.empty()) return Refusal(NoMonitor);
  Fields fields(controller.Monitor);
  const ByteVector counts = fields.Bytes(6);
  fields.Skip(fields.U16() - 2);
  return PointValues(controller, {fields, counts, sizeof(BatchDeviceDescriptor)});
}

Answer DeviceTableRead(Controller& controller, const Command&) {
  Answer answer;
  ValuesPut(answer, controller.Devices.Get("SD282", 30), false);
  return answer;
}

}  // namespace

void ServeDevices(Controller& controller) {
  controller.Serve(0x0401, BatchRead);
  controller.Serve(0x0402, RandomRead);
  controller.Serve(0x0403, RandomRead);
  controller.Serve(0x0406, BlockRead);
  controller.Serve(0x0420, BatchRead);
  controller.Serve(0x0421, DeviceTableRead);
  controller.Serve(0x0801, MonitorRegist);
  controller.Serve(0x0802, MonitorRead);
  controller.Serve(0x0B01, MonitorPlace);
  controller.Serve(0x1401, BatchWrite);
  controller.Serve(0x1402, RandomWrite);
  controller.Serve(0x1406, BlockWrite);
  // The number of X points, which the unit takes as the sign that the device sizes are there.
  controller.Devices.Set("SD290", {0x2000});
}

}  // namespace ztunit::standin

// The steps of a program: read, overwritten, and replaced during RUN by what has been staged.
#include <algorithm>

#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

constexpr uint16_t Absent = 0x4022, OutOfRange = 0x4027, NotBegun = 0x4085, Differs = 0x4086, TooLong = 0x408A;
constexpr uint16_t StagingTable = 25, StagingStart = 13;

StoredFile* FileOf(Controller& controller, uint16_t drive, uint16_t number) {
  const auto files = controller.Drives.List(drive, number);
  return !files.empty() && files[0]->Number == number ? controller.Drives.Find(drive, files[0]->Name) : nullptr;
}

size_t StepCountOffset(const StoredFile& file) {
  size_t offset = 0;
  for (int section = 0; section < 3; ++section) offset += Fields(file.Data).Skip(offset).U16();
  return offset;
}

// The place in the file of the position that comes next.
size_t PositionTake(Controller& controller, const StoredFile& file, Fields& fields) {
  const uint16_t kind = fields.U16();
  const uint16_t block = fields.U16();
  const uint32_t step = fields.Skip(2).U32() + (kind != 0 ? controller.Programs.Blocks[block].Start : 0);
  return StepCountOffset(file) + 4 + 4 * size_t{step};
}

Answer StepTransfer(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t drive = fields.Skip(4).U16();
  StoredFile* file = FileOf(controller, drive, fields.U16());
  if (!file) return Refusal(Absent);
  const size_t offset = PositionTake(controller, *file, fields.Skip(12));
  const size_t size = 4 * fields.U16();
  if (!Holds(file->Data, offset, size)) return Refusal(OutOfRange);
  if (command.Code == 0x0208) return Answer{}.Bytes(ByteView(file->Data).subspan(offset, size));
  std::copy_n(fields.Bytes(size).begin(), size, file->Data.begin() + offset);
  return {};
}

Answer PartLocate(Controller& controller, const Command& command) {
  const ProgramState::Part part = controller.Programs.Blocks[Fields(command).Skip(22).U16()];
  return Answer{}.U32(part.Start).U16(part.Steps);
}

Answer TableWrite(Controller& controller, const Command& command) {
  Fields fields(command);
  Words& table = controller.Tables[fields.U16()];
  const size_t start = fields.U16();
  const size_t end = start + fields.U16();
  table.resize(std::max(table.size(), end));
  for (size_t at = start; at < end; ++at) table[at] = fields.U16();
  return {};
}

Answer ChangeBegin(Controller& controller, const Command& command) {
  Fields fields(command);
  const bool begins = fields.Skip(4).U16() == 1;
  controller.Programs.Changing = begins ? fields.Skip(2).U16() : 0;
  return {};
}

// The old steps must be those in the program, and the new ones must fit the file.
Answer ChangeFinish(Controller& controller, const Command& command) {
  StoredFile* file = FileOf(controller, 0, controller.Programs.Changing);
  if (!file) return Refusal(NotBegun);
  Fields fields(command);
  const size_t offset = PositionTake(controller, *file, fields.Skip(4));
  const size_t oldSize = 4 * fields.Skip(4).U16();
  const size_t newSize = 4 * fields.U16();

  const Words& table = controller.Tables[StagingTable];
  Fields staged(BytesAt(table.data(), 2 * table.size()));
  const ByteVector oldSteps = staged.Skip(2 * StagingStart).Bytes(oldSize);
  const ByteVector newSteps = staged.Bytes(newSize);

  ByteVector& data = file->Data;
  const size_t fileSize = data.size(), countOffset = StepCountOffset(*file);
  const size_t stepBytes = 4 * size_t{Fields(data).Skip(countOffset).U32()} + newSize - oldSize;
  if (!Holds(data, offset, oldSize) || Fields(data).Skip(offset).Bytes(oldSize) != oldSteps) return Refusal(Differs);
  if (!Holds(data, countOffset + 4, stepBytes)) return Refusal(TooLong);

  data.erase(data.begin() + offset, data.begin() + offset + oldSize);
  data.insert(data.begin() + offset, newSteps.begin(), newSteps.end());
  data.resize(fileSize);
  StoreU32(data, countOffset, stepBytes / 4);
  controller.Programs.Changing = 0;
  return {};
}

}  // namespace

ByteVector ProgramImage(ByteView steps, size_t room, ByteView headerBlocks) {
  ByteVector image = Answer{}.U16(64).Bytes(headerBlocks).Data;
  image.resize(64, 0xFF);
  Append(image, Answer{}.U16(6).U32(0xAAAAAAAA).U16(4).U16(0xBBBB).U32(steps.size() / 4).Bytes(steps).Data);
  image.resize(image.size() + room, 0xFF);
  return image;
}

void ServePrograms(Controller& controller) {
  controller.Serve(0x0208, StepTransfer);
  controller.Serve(0x020C, PartLocate);
  controller.Serve(0x0B03, TableWrite);
  controller.Serve(0x1209, StepTransfer);
  controller.Serve(0x1701, ChangeBegin);
  controller.Serve(0x1702, ChangeFinish);
}

}  // namespace ztunit::standin

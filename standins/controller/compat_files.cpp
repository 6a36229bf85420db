// The compatible layer's file commands. Data moves only under the file's lock and inside its size.
#include <algorithm>

#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

constexpr uint16_t Absent = 0x4022, Locked = 0x4025, NotLocked = 0x4026, OutOfRange = 0x4027, Exists = 0x4028;

// These commands keep their two filler bytes when the main layer sends them.
Answer Start(const Command& command) { return command.Compat ? Answer{} : Answer{}.U16(0xFFFF); }

uint16_t DriveTake(Fields& fields) { return fields.Skip(4).U16(); }

std::string NameTake(Fields& fields) {
  const ByteVector padded = fields.Bytes(12);
  return NameOfPadded(std::string(padded.begin(), padded.end()));
}

// The file whose number and name come next, if both are right.
StoredFile* FileTake(Controller& controller, uint16_t drive, Fields& fields) {
  const uint16_t number = fields.U16();
  StoredFile* file = controller.Drives.Find(drive, NameTake(fields));
  return file && file->Number == number ? file : nullptr;
}

StoredFile* FileTake(Controller& controller, Fields& fields) { return FileTake(controller, DriveTake(fields), fields); }

uint16_t AccessCheck(const Controller& controller, const StoredFile* file, uint32_t offset = 0, uint32_t size = 0) {
  if (!file) return Absent;
  if (!controller.Drives.Locks.contains({file->Drive, file->Name})) return NotLocked;
  return Holds(file->Data, offset, size) ? 0 : OutOfRange;
}

Answer List(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t drive = DriveTake(fields);
  auto files = controller.Drives.List(drive, fields.U16());
  files.resize(std::min<size_t>(files.size(), fields.U16()));
  Answer answer = Start(command).U16(controller.Drives.List(drive).size()).U16(files.size());
  for (const StoredFile* file : files) {
    answer.U16(file->Number).Text(PaddedNameOf(file->Name), 11).U8(file->Attribute);
    answer.U16(file->Time).U16(file->Date).U16(0xEEEE).U32(file->Data.size());
    if (command.Code == 0x0202) answer.Text(file->Name, 32);
  }
  return answer;
}

Answer Search(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t drive = DriveTake(fields);
  const StoredFile* file = controller.Drives.Find(drive, NameTake(fields));
  return file ? Start(command).U16(file->Number).U32(file->Data.size()) : Refusal(Absent);
}

Answer Lock(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t mode = fields.U16();
  const StoredFile* file = FileTake(controller, fields.U16(), fields);
  if (!file) return Refusal(Absent);
  if (mode != 0) return Refusal(controller.Drives.Locks.insert({file->Drive, file->Name}).second ? 0 : Locked);
  controller.Drives.Locks.erase({file->Drive, file->Name});
  return {};
}

Answer Create(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t drive = DriveTake(fields);
  const std::string name = NameTake(fields.Skip(4));
  if (controller.Drives.Find(drive, name)) return Refusal(Exists);
  const uint32_t size = fields.U32();
  if (size > controller.Drives.FileSizeMax) return Refusal(DriveFull);
  return Start(command).U16(controller.Drives.Put(drive, name, ByteVector(size, 0xFF)).Number);
}

Answer Transfer(Controller& controller, const Command& command) {
  Fields fields(command);
  StoredFile* file = FileTake(controller, fields);
  const uint32_t offset = fields.U32();
  const uint16_t size = fields.U16();
  if (const uint16_t refused = AccessCheck(controller, file, offset, size)) return Refusal(refused);
  if (command.Code == 0x0206) return Start(command).Bytes(ByteView(file->Data).subspan(offset, size));
  std::copy_n(fields.Bytes(size).begin(), size, file->Data.begin() + offset);
  return {};
}

Answer Change(Controller& controller, const Command& command) {
  Fields fields(command);
  StoredFile* file = FileTake(controller, fields);
  if (const uint16_t refused = AccessCheck(controller, file)) return Refusal(refused);
  const uint16_t selection = fields.U16();
  const uint8_t attribute = fields.Skip(11).U8();
  const uint16_t time = fields.U16();
  const uint16_t date = fields.U16();
  const uint32_t size = selection & 32 ? fields.U32() : file->Data.size();
  if (size > controller.Drives.FileSizeMax) return Refusal(DriveFull);
  if (selection & 2) file->Attribute = attribute;
  if (selection & 4) file->Date = date;
  if (selection & 8) file->Time = time;
  file->Data.resize(size, 0xFF);
  return {};
}

Answer Delete(Controller& controller, const Command& command) {
  Fields fields(command);
  const StoredFile* file = FileTake(controller, fields);
  return Refusal(file && controller.Drives.Remove(file->Drive, file->Name) ? 0 : Absent);
}

Answer Copy(Controller& controller, const Command& command) {
  Fields fields(command);
  const StoredFile* source = FileTake(controller, fields);
  const uint32_t from = fields.U32();
  const uint16_t size = fields.U16();
  StoredFile* target = FileTake(controller, fields.Skip(2));
  const uint32_t to = fields.U32();
  if (const uint16_t refused = AccessCheck(controller, source, from, size)) return Refusal(refused);
  if (const uint16_t refused = AccessCheck(controller, target, to, size)) return Refusal(refused);
  std::copy_n(source->Data.begin() + from, size, target->Data.begin() + to);
  return {};
}

}  // namespace

void ServeCompatFiles(Controller& controller) {
  controller.Serve(0x0201, List);
  controller.Serve(0x0202, List);
  controller.Serve(0x0203, Search);
  controller.Serve(0x0206, Transfer);
  controller.Serve(0x0808, Lock);
  controller.Serve(0x1202, Create);
  controller.Serve(0x1203, Transfer);
  controller.Serve(0x1204, Change);
  controller.Serve(0x1205, Delete);
  controller.Serve(0x1206, Copy);
  controller.Serve(0x1207, [](Controller&, const Command&) { return Answer{}; });
}

}  // namespace ztunit::standin

// The main layer's file commands. Data moves only through an open handle and inside the file's size.
#include <algorithm>

#include "standins/controller/controller.h"

namespace ztunit::standin {
namespace {

constexpr uint16_t Exists = 0x4028, Absent = 0x41C5, OutOfRange = 0x41C8, BadHandle = 0x41CB, DirectoryExists = 0x41D5;
constexpr uint16_t WriteMode = 0x100;

uint16_t DriveTake(Fields& fields) { return fields.Skip(4).U16(); }

std::string TextTake(Fields& fields) {
  const ByteVector text = fields.Bytes(fields.U16());
  return {text.begin(), std::find(text.begin(), text.end(), 0)};
}

// A drive head, `between` bytes of arguments, and a name.
struct Named {
  Named(Fields& fields, size_t between = 0)
      : Drive(DriveTake(fields)), Arguments(fields.Bytes(between)), Name(TextTake(fields)) {}
  Named(Fields&& fields, size_t between = 0) : Named(fields, between) {}

  StoredFile* In(Controller& controller) const { return controller.Drives.Find(Drive, Name); }

  uint16_t Drive;
  ByteVector Arguments;
  std::string Name;
};

Answer& EntryPut(Answer& answer, const StoredFile& file) {
  answer.Text(PaddedNameOf(file.Name), 11).U8(file.Attribute).Text("", 10, 0);
  return answer.U16(file.Time).U16(file.Date).U16(0xEEEE).U32(file.Data.size());
}

Answer Search(Controller& controller, const Command& command) {
  const StoredFile* file = Named(Fields(command), 2).In(controller);
  return file ? Answer{}.U16(file->Number) : Refusal(Absent);
}

Answer InformationRead(Controller& controller, const Command& command) {
  const Named directory(Fields(command), 4);
  const uint16_t number = LoadU16(directory.Arguments, 0);
  const auto files = controller.Drives.List(directory.Drive, number);
  if (files.empty() || files[0]->Number != number) return Refusal(Absent);
  const std::string& name = files[0]->Name;
  const std::string home = name.substr(0, name.find('\\') == name.npos ? 0 : name.rfind('\\'));
  if (DriveSet::PathOf(0, directory.Name).second != home) return Refusal(Absent);
  return EntryPut(Answer{}.U16(1), *files[0]);
}

Answer List(Controller& controller, const Command& command) {
  const Named root(Fields(command), 4);
  auto files = controller.Drives.List(root.Drive, LoadU16(root.Arguments, 0));
  files.resize(std::min<size_t>(files.size(), LoadU16(root.Arguments, 2)));
  Answer answer = Answer{}.U16(controller.Drives.List(root.Drive).size()).U16(files.size());
  for (const StoredFile* file : files) EntryPut(answer, *file).Text(file->Name, 32);
  return answer;
}

Answer Create(Controller& controller, const Command& command) {
  const Named named(Fields(command), 4);
  if (named.In(controller)) return Refusal(Exists);
  const uint32_t size = LoadU32(named.Arguments, 0);
  if (size > controller.Drives.FileSizeMax) return Refusal(DriveFull);
  controller.Drives.Put(named.Drive, named.Name, ByteVector(size, 0xFF));
  return {};
}

Answer Delete(Controller& controller, const Command& command) {
  const Named named{Fields(command)};
  return Refusal(controller.Drives.Remove(named.Drive, named.Name) ? 0 : Absent);
}

Answer CopyOrMove(Controller& controller, const Command& command) {
  const bool move = command.Code == 0x1823;
  Fields fields(command);
  const Named target(fields.Skip(move ? 0 : 8));
  const Named source(fields);
  if (!source.In(controller)) return Refusal(Absent);
  const StoredFile original = *source.In(controller);
  if (move) controller.Drives.Remove(source.Drive, source.Name);
  StoredFile& copy = controller.Drives.Put(target.Drive, target.Name, original.Data);
  copy.Date = original.Date;
  copy.Time = original.Time;
  return {};
}

Answer Change(Controller& controller, const Command& command) {
  const Named named(Fields(command), command.Code == 0x1825 ? 2 : 4);
  StoredFile* file = named.In(controller);
  if (!file) return Refusal(Absent);
  if (command.Code == 0x1825) {
    file->Attribute = named.Arguments[0];
  } else if (command.Code == 0x1826) {
    file->Date = LoadU16(named.Arguments, 0);
    file->Time = LoadU16(named.Arguments, 2);
  } else {
    const uint32_t size = LoadU32(named.Arguments, 0);
    if (size > controller.Drives.FileSizeMax) return Refusal(DriveFull);
    file->Data.resize(size, 0xFF);
  }
  return {};
}

Answer Open(Controller& controller, const Command& command) {
  Fields fields(command);
  const uint16_t mode = fields.Skip(4).U16();
  const uint16_t drive = fields.U16();
  const StoredFile* file = controller.Drives.Find(drive, TextTake(fields));
  if (!file) return Refusal(Absent);
  const uint16_t handle = controller.Drives.NextHandle++;
  controller.Drives.Handles[handle] = {{drive, file->Name}, mode};
  return Answer{}.U16(handle);
}

Answer Transfer(Controller& controller, const Command& command) {
  const bool write = command.Code == 0x1829;
  Fields fields(command);
  const auto open = controller.Drives.Handles.find(fields.U16());
  if (open == controller.Drives.Handles.end() || (write && !(open->second.Mode & WriteMode))) return Refusal(BadHandle);
  StoredFile* file = controller.Drives.Find(open->second.File.first, open->second.File.second);
  const uint32_t offset = fields.U32();
  const uint16_t size = fields.U16();
  if (!file || !Holds(file->Data, offset, size)) return Refusal(file ? OutOfRange : Absent);

  if (!write) return Answer{}.U16(size).Bytes(ByteView(file->Data).subspan(offset, size));
  std::copy_n(fields.Bytes(size).begin(), size, file->Data.begin() + offset);
  return Answer{}.U16(size);
}

Answer Close(Controller& controller, const Command& command) {
  return Refusal(controller.Drives.Handles.erase(Fields(command).U16()) != 0 ? 0 : BadHandle);
}

Answer FreeSizeRead(Controller& controller, const Command& command) {
  const uint16_t drive = Fields(command).Skip(4).U16();
  return drive < std::size(controller.Drives.FreeSize) ? Answer{}.U32(controller.Drives.FreeSize[drive])
                                                       : Refusal(Absent);
}

Answer DirectoryChange(Controller& controller, const Command& command) {
  const Named named{Fields(command)};
  const DriveSet::Path path = DriveSet::PathOf(named.Drive, named.Name);
  if (command.Code == 0x1812) return Refusal(controller.Drives.Directories.insert(path).second ? 0 : DirectoryExists);
  return Refusal(controller.Drives.Directories.erase(path) != 0 ? 0 : Absent);
}

}  // namespace

void ServeFiles(Controller& controller) {
  const auto serve = [&](std::initializer_list<uint16_t> codes, Controller::Handler handler) {
    for (const uint16_t code : codes) controller.Serve(code, handler);
  };
  serve({0x1801}, [](Controller&, const Command&) { return Answer{}; });
  serve({0x1805}, FreeSizeRead);
  serve({0x1810}, InformationRead);
  serve({0x1811}, Search);
  serve({0x1812, 0x1813}, DirectoryChange);
  serve({0x1818}, List);
  serve({0x1820, 0x182F}, Create);
  serve({0x1822, 0x1838}, Delete);
  serve({0x1823, 0x1824, 0x182E}, CopyOrMove);
  serve({0x1825, 0x1826, 0x182C, 0x182D}, Change);
  serve({0x1827, 0x1848}, Open);
  serve({0x1828, 0x1849, 0x1829}, Transfer);
  serve({0x182A, 0x1837}, Close);
}

}  // namespace ztunit::standin

#include "standins/controller/drives.h"

#include <algorithm>

namespace ztunit::standin {

DriveSet::Path DriveSet::PathOf(uint16_t drive, std::string_view name) {
  std::string upper(name.substr(name.starts_with('\\')));
  for (char& letter : upper) letter = InRange(letter, 'a', 'z') ? letter - 'a' + 'A' : letter;
  return {drive, upper};
}

StoredFile& DriveSet::Put(uint16_t drive, std::string_view name, ByteVector data) {
  const Path path = PathOf(drive, name);
  StoredFile& file = files_[path];
  const uint16_t number = file.Number != 0 ? file.Number : ++lastNumber_[drive];
  return file = {drive, path.second, number, std::move(data)};
}

StoredFile* DriveSet::Find(uint16_t drive, std::string_view name) {
  const auto found = files_.find(PathOf(drive, name));
  return found == files_.end() ? nullptr : &found->second;
}

ByteVector DriveSet::Contents(uint16_t drive, std::string_view name) {
  const StoredFile* file = Find(drive, name);
  return file ? file->Data : ByteVector();
}

bool DriveSet::Remove(uint16_t drive, std::string_view name) { return files_.erase(PathOf(drive, name)) != 0; }

std::vector<const StoredFile*> DriveSet::List(uint16_t drive, uint16_t first) const {
  std::vector<const StoredFile*> list;
  for (const auto& [path, file] : files_) {
    if (file.Drive == drive && file.Number >= first) list.push_back(&file);
  }
  std::sort(list.begin(), list.end(), [](auto* left, auto* right) { return left->Number < right->Number; });
  return list;
}

std::string PaddedNameOf(std::string_view name) {
  name.remove_prefix(name.rfind('\\') + 1);
  const size_t point = std::min(name.rfind('.'), name.size());
  std::string padded(name.substr(0, point));
  padded.resize(8, ' ');
  padded += name.substr(std::min(point + 1, name.size()));
  padded.resize(11, ' ');
  return padded;
}

std::string NameOfPadded(std::string_view padded) {
  const auto trimmed = [](std::string_view field) { return std::string(field.substr(0, field.find(' '))); };
  const std::string extension = trimmed(padded.substr(8, 3));
  return trimmed(padded.substr(0, 8)) + (extension.empty() ? "" : "." + extension);
}

}  // namespace ztunit::standin

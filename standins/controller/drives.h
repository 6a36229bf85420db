#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace ztunit::standin {

constexpr uint16_t DriveFull = 0x41CF;

struct StoredFile {
  static constexpr uint16_t OldDate = 0x2821, OldTime = 0x0800;  // 1 January 2000, 01:00

  uint16_t Drive = 0;
  std::string Name;  // upper case, with its directories and no leading '\'
  uint16_t Number = 0;
  ByteVector Data;
  uint16_t Date = OldDate;
  uint16_t Time = OldTime;
  uint8_t Attribute = 0x20;
};

// The files of all drives, as the commands of both layers see them. Names are matched in any case.
class DriveSet {
 public:
  // Put(0, "MAIN.VPG", bytes) creates or replaces a file; Contents of a missing file is empty.
  StoredFile& Put(uint16_t drive, std::string_view name, ByteVector data);
  StoredFile* Find(uint16_t drive, std::string_view name);
  ByteVector Contents(uint16_t drive, std::string_view name);
  bool Remove(uint16_t drive, std::string_view name);

  // In the order of their numbers, from `first` on.
  std::vector<const StoredFile*> List(uint16_t drive, uint16_t first = 0) const;

  // Whether nothing is open or locked.
  bool Idle() const { return Handles.empty() && Locks.empty(); }

  using Path = std::pair<uint16_t, std::string>;
  static Path PathOf(uint16_t drive, std::string_view name);

  struct OpenFile {
    Path File;
    uint16_t Mode;
  };
  std::map<uint16_t, OpenFile> Handles;
  uint16_t NextHandle = 0x0101;
  std::set<Path> Locks;
  std::set<Path> Directories;
  uint32_t FreeSize[5] = {1 << 20, 1 << 20, 1 << 20, 1 << 20, 1 << 20};  // only reported, never enforced
  uint32_t FileSizeMax = UINT32_MAX;                                     // a larger file is refused with DriveFull

 private:
  std::map<Path, StoredFile> files_;
  std::map<uint16_t, uint16_t> lastNumber_;
};

// "MAIN    VPG" for "DIR\MAIN.VPG", and the other way round.
std::string PaddedNameOf(std::string_view name);
std::string NameOfPadded(std::string_view padded);

}  // namespace ztunit::standin

#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "standins/common/devices.h"

namespace ztunit::standin {

using Words = std::vector<uint16_t>;

// Every device has every number, and is 0 until it is written.
class DeviceMemory {
 public:
  // Set("D100", {1, 2}), Get("M0", 16): one value per point, which for a bit device is 0 or 1. A point of FD is four
  // words, and there the values and offsets count words: Get("FD1", 8) is the words of FD1 and FD2.
  void Set(std::string_view first, const Words& values);
  Words Get(std::string_view first, size_t count) const;

  uint16_t& At(const DevicePoint& first, uint32_t offset = 0) { return points_[Key(first, offset)]; }
  uint16_t Peek(const DevicePoint& first, uint32_t offset = 0) const;

 private:
  static std::pair<uint8_t, uint32_t> Key(const DevicePoint& first, uint32_t offset);

  std::map<std::pair<uint8_t, uint32_t>, uint16_t> points_;
};

// The work-device tables. Word w of table t is read as "bf bf <u16 w> <u16 t>". The CPU module learns at OpenInitial
// which tables exist and how long they are; their contents may change at any time.
class WorkTables {
 public:
  static constexpr uint16_t AreaBase = 0x0100;  // of the directory, which is read as table 0
  static constexpr uint16_t Stations = 7, Capability = 0x2C, Support = 0x2D, TransientPath = 0x32, SecurityKey = 0x3F,
                            KeyResult = 0x4C, Session = 0x57;

  // Those above: no capability limits, no support bits, no usable station entries.
  WorkTables();

  // Tables[0x2C] = {1, 1, 0, 800, ...}; Tables[WorkTables::Support][4] = 0x10; an empty table is absent.
  Words& operator[](uint16_t table) { return tables_[table]; }
  uint16_t Peek(uint32_t address) const;

  uint32_t EntryCount = 128;

 private:
  std::map<uint16_t, Words> tables_;
};

}  // namespace ztunit::standin

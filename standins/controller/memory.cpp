#include "standins/controller/memory.h"

namespace ztunit::standin {

void DeviceMemory::Set(std::string_view first, const Words& values) {
  const DevicePoint point = DevicePoint::Named(first).value();
  for (uint32_t offset = 0; offset < values.size(); ++offset) At(point, offset) = values[offset];
}

Words DeviceMemory::Get(std::string_view first, size_t count) const {
  const DevicePoint point = DevicePoint::Named(first).value();
  Words values;
  for (uint32_t offset = 0; offset < count; ++offset) values.push_back(Peek(point, offset));
  return values;
}

std::pair<uint8_t, uint32_t> DeviceMemory::Key(const DevicePoint& first, uint32_t offset) {
  constexpr uint8_t FourWordPoints = 0xAA;
  return {first.Code, (first.Code == FourWordPoints ? 4 * first.Number : first.Number) + offset};
}

uint16_t DeviceMemory::Peek(const DevicePoint& first, uint32_t offset) const {
  const auto point = points_.find(Key(first, offset));
  return point != points_.end() ? point->second : 0;
}

WorkTables::WorkTables()
    : tables_{{Stations, Words(22)},
              {Capability, Words(14)},
              {Support, Words(16)},
              {TransientPath, Words(151)},
              {SecurityKey, Words(8)},
              {KeyResult, Words(8)},
              {Session, {0, 1, 1, 0, 0, 0, 0, 1}}} {
  tables_[Capability][0] = 1;
  tables_[Support][0] = 15;
}

uint16_t WorkTables::Peek(uint32_t address) const {
  const uint16_t index = static_cast<uint16_t>(address);
  if (address >> 16 != 0) {
    const auto table = tables_.find(address >> 16);
    return table != tables_.end() && index < table->second.size() ? table->second[index] : 0;
  }
  // The directory is made of u32 items: the count, then the location and the length of each table.
  const uint16_t word = index - AreaBase, item = word / 2;
  uint32_t value = item == 0 ? EntryCount : 0;
  if (const auto table = tables_.find((item + 1) / 2); table != tables_.end() && !table->second.empty()) {
    value = item % 2 == 1 ? uint32_t{table->first} << 16 : table->second.size();
  }
  return static_cast<uint16_t>(value >> word % 2 * 16);
}

}  // namespace ztunit::standin

#include "protocol/compat/network_modules.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/work_devices.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

constexpr size_t HeadSize = 4;  // the count and the station's own entry
constexpr size_t EntrySize = 10;
constexpr uint16_t UsableFlags = 0x0C;

}  // namespace

Result NetworkModuleTable::Read(CompatUnit& unit, uint32_t wordMax) {
  return WorkTableLoad(unit, work_table::NetworkModules, wordMax, bytes_);
}

uint32_t NetworkModuleTable::Count() const { return Reader(bytes_).U16(); }

uint32_t NetworkModuleTable::OwnEntry() const { return Reader(bytes_, 2).U16(); }

Result NetworkModuleTable::Address(uint32_t entry, uint16_t flags, uint8_t& network, uint8_t& station) const {
  const uint64_t at = HeadSize + EntrySize * (uint64_t{entry} - 1);
  if (entry < 1 || !Holds(bytes_, at, EntrySize)) return UNIT_E_TARGET;
  const ByteView fields = ByteView(bytes_).subspan(static_cast<size_t>(at), EntrySize);
  if ((LoadU16(fields, 0) & flags) == 0) return UNIT_E_TARGET;
  network = fields[4];
  station = fields[8];
  return Success;
}

Result NetworkModuleTable::SlotAddress(uint32_t slot, uint16_t flags, uint8_t& network, uint8_t& station) const {
  if (Count() == 0 || slot > NetworkModuleSlots) return UNIT_E_TARGET;
  return Address(slot, flags, network, station);
}

Result WorkDeviceByteRead(CompatUnit& unit, uint8_t& network) {
  NetworkModuleTable table;
  ZT_TRY(table.Read(unit));
  uint8_t station = 0;
  return table.SlotAddress(table.OwnEntry(), UsableFlags, network, station);
}

Result CompatUnit::RemoteEnableCheck(uint32_t entry, uint8_t& network) {
  uint8_t station = 0;
  return CompatUnit::NetworkEnableCheck(entry, network, station);
}

Result CompatUnit::NetworkEnableCheck(uint32_t entry, uint8_t& network, uint8_t& station) {
  NetworkModuleTable table;
  ZT_TRY(table.Read(*this));
  return table.SlotAddress(entry, UsableFlags, network, station);
}

}  // namespace ztunit

//   record   flags, one bit per table | unused | the three tables' positions, in words behind the first
//   table    mask of the valid pairs | count | up to four pairs of two halves
//   half     four other bytes | network | station | in the Ethernet table, the IP address
#include "protocol/families/pair/transient_paths.h"

#include <algorithm>

#include "platform/ipv4.h"
#include "protocol/families/pair/systems.h"
#include "protocol/main/open_initial.h"
#include "protocol/work_tables.h"

namespace ztunit {
namespace {

using PathBytes = decltype(PairState::TransientPathInformation);

constexpr size_t EthernetHalfSize = 10;
constexpr size_t XnetHalfSize = 6;

// Where controllers put the first two tables.
constexpr size_t EthernetPosition = 2;
constexpr size_t XnetPPosition = 43;

class PathTable {
 public:
  PathTable(const MainUnit& unit, size_t position, size_t halfSize)
      : bytes_(ByteView(unit.Pair.TransientPathInformation).subspan(2 + 2 * position)), halfSize_(halfSize) {}

  bool Has(uint32_t pair) const { return bytes_[0] >> pair & 1; }
  uint32_t Count() const { return bytes_[1]; }
  TransientPathStation Station(uint32_t pair, size_t half) const { return {Half(pair, half)[4], Half(pair, half)[5]}; }
  uint32_t Address(uint32_t pair, size_t half) const { return LoadU32(Half(pair, half), 6); }

  // Fills the host's list with `entryOf(pair)` of the valid pairs.
  template <class Entry, class EntryOf>
  Result List(Entry* entries, uint32_t& count, EntryOf entryOf) const {
    std::fill_n(entries, ZT_TRANSIENT_PATH_MAX, Entry{});
    count = 0;
    for (uint32_t pair = 0; pair < ZT_TRANSIENT_PATH_MAX; ++pair) {
      if (!Has(pair)) continue;
      entries[count] = entryOf(pair);
      if (++count == Count()) break;
    }
    return Success;
  }

 private:
  ByteView Half(uint32_t pair, size_t half) const {
    return bytes_.subspan(2 + (2 * pair + half) * halfSize_, halfSize_);
  }

  const ByteView bytes_;
  const size_t halfSize_;
};

// The target is written only on success. The tables are longer than a request that the controller's record may allow.
Result TablesRead(MainUnit& unit, ByteSpan target) {
  std::array<uint16_t, sizeof(PathBytes) / 2> words{};
  ZT_TRY(PlainWorkTableRead(unit, work_table::TransientPath, 0, words));
  const ByteView bytes = RecordBytes(words);
  std::copy(bytes.begin(), bytes.end(), target.begin());
  return Success;
}

Result Reinitialize(MainUnit& unit) {
  constexpr uint32_t FullMode = 3;
  OpenInitialRecord record{};
  return unit.OpenInitial(&record, FullMode);
}

}  // namespace

std::optional<uint8_t> RouteTableLookup(const MainUnit& unit) {
  // The last positions are those at which four pairs still fit the record.
  constexpr struct {
    size_t HalfSize;
    uint8_t LastPosition;
  } Layouts[] = {{EthernetHalfSize, 108}, {XnetHalfSize, 124}, {XnetHalfSize, 124}};

  const PathBytes& record = unit.Pair.TransientPathInformation;
  for (size_t number = 0; number < std::size(Layouts); ++number) {
    if ((record[0] >> number & 1) == 0) continue;
    const uint8_t position = record[2 + number];
    if (!InRange(position, 2, Layouts[number].LastPosition)) return std::nullopt;
    const PathTable table(unit, position, Layouts[number].HalfSize);
    if (table.Count() > ZT_TRANSIENT_PATH_MAX) return std::nullopt;

    for (uint32_t pair = 0; pair < table.Count(); ++pair) {
      for (const size_t half : {0, 1}) {
        const TransientPathStation system = table.Station(pair, half);
        if (table.Has(pair) && system.NetworkNumber == unit.Target.NetworkNumber &&
            system.StationNumber == unit.Target.StationNumber) {
          return table.Station(pair, 1 - half).StationNumber;
        }
      }
    }
  }
  return std::nullopt;
}

Result TransientPathChangeVnKR(MainUnit& unit, uint32_t destination) {
  if (!InRange(destination, io::FirstSide, io::OtherSystem) && destination != io::OwnCpu) return UNIT_E_TRANSIENT_PATH;
  const auto wanted = static_cast<uint16_t>(destination);
  if (wanted == RedundantTargetGet(unit)) return Success;

  Result result = Success;
  {
    const DestinationScope trial(unit, wanted);
    result = Reinitialize(unit);
  }
  if (result != Success) {
    // The CPU module may hold half of the other system's tables by now.
    Reinitialize(unit);
    return result;
  }
  RedundantTargetSet(unit, wanted);
  unit.TargetIoNumber = wanted;
  return Success;
}

// These three complete the progress whatever their result.

Result TransientPathInformationRefreshVnKR(MainUnit& unit, uint32_t mode) {
  constexpr uint32_t IfUnknown = 1, Always = 3;
  if (mode == IfUnknown && RouteTableLookup(unit)) return Success;
  const Result result =
      mode == IfUnknown || mode == Always ? TablesRead(unit, unit.Pair.TransientPathInformation) : UNIT_E_MODE;
  unit.Status.Complete();
  return result;
}

Result TransientPathInformationSetVnKR(MainUnit& unit, const TransientPathRecord& record) {
  unit.Pair.TransientPathInformation = std::to_array(record.Bytes);
  unit.Status.Complete();
  return Success;
}

Result TransientPathInformationGetVnKR(MainUnit& unit, TransientPathRecord* record) {
  const Result result = TablesRead(unit, record->Bytes);
  unit.Status.Complete();
  return result;
}

// The two lists take their tables from the usual places, whatever the record's positions say.

Result TransientPathInformationXnetPGetVnKR(MainUnit& unit, TransientPathXnetP* pairs, uint32_t* count) {
  const PathTable table(unit, XnetPPosition, XnetHalfSize);
  return table.List(pairs, *count, [&](uint32_t pair) {
    return TransientPathXnetP{pair, {table.Station(pair, 0), table.Station(pair, 1)}};
  });
}

Result TransientPathInformationEthernetGetVnKR(MainUnit& unit, TransientPathEthernet* pairs, uint32_t* count) {
  const PathTable table(unit, EthernetPosition, EthernetHalfSize);
  return table.List(pairs, *count, [&](uint32_t pair) {
    TransientPathEthernet entry{.Index = pair};
    for (const size_t half : {0, 1}) {
      auto& system = entry.Systems[half];
      system.Station = table.Station(pair, half);
      platform::Ipv4Text(table.Address(pair, half)).copy(system.Address, sizeof system.Address - 1);
    }
    return entry;
  });
}

}  // namespace ztunit

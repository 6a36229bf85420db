// The controller's numbered information items. Positions are in words, and data is whole words.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

namespace system_item {
constexpr uint16_t Construction = 0x0101;
constexpr uint16_t UnitInformation = 0x0102;
constexpr uint16_t SystemStatus = 0x0103;
constexpr uint16_t UnitStatus = 0x0104;
constexpr uint16_t MultipleCpu = 0x0105;
constexpr uint16_t SupportFunction = 0x0106;
constexpr uint16_t PowerUnit = 0x0107;
constexpr uint16_t PowerFailureCount = 0x0108;
constexpr uint16_t UnitCreation = 0x0109;
constexpr uint16_t ProductNumber = 0x010A;
constexpr uint16_t OptionUnits = 0x010B;
constexpr uint16_t ExtSRAM = 0x010C;
}  // namespace system_item

// An item, for those that exist once to a slot or unit with the word that says which.
struct SystemItem {
  uint16_t Number;
  std::optional<uint16_t> Selector{};
};

// With one request; in pieces of WordCountMax; in pieces of `limit` unless that is 0. None counts progress.
Result SystemInformationReadCommand(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data);
Result SystemInformationReadLoop(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data);
Result SystemInformationReadLoop2(MainUnit& unit, const SystemItem& item, uint32_t start, ByteSpan data,
                                  uint32_t limit);

// The bytes of an item that is a count word and that many entries.
Result CountedItemSizeRead(MainUnit& unit, const SystemItem& item, uint32_t entryWords, uint32_t& size);

}  // namespace ztunit

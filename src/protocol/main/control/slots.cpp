// What the controller tells of the units in its slots.
#include <cstring>

#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

constexpr uint32_t SlotCount = 64;
constexpr uint32_t BlockWords = 8;  // of the fixed blocks in front of an item's lists

// The selection bits of the two status requests.
constexpr uint32_t WantsStatus = 1;
constexpr uint32_t WantsList = 2;

Result SlotRangeCheck(uint32_t start, int32_t count) {
  if (start >= SlotCount) return UNIT_E_TARGET;
  return InRange(count, 1, SlotCount - start) ? Success : UNIT_E_SIZE;
}

Result UnitEntriesRead(MainUnit& unit, const UnitInformationRequest& request, uint32_t base) {
  constexpr uint32_t EntryWords = 21;
  return SystemInformationReadLoop2(unit, {system_item::UnitInformation}, (base + request.Start) * EntryWords,
                                    BytesAt(request.Buffer, 2 * EntryWords * request.Count),
                                    unit.Support.UnitInformationParam);
}

// A unit's list has five counted parts, with one more word in front of the last and one behind it. Only each count
// tells where the next one lies.
Result UnitListLengthRead(MainUnit& unit, const SystemItem& item, uint16_t firstCount, uint32_t& words) {
  words = 1 + firstCount;
  for (const uint32_t gap : {0, 0, 0, 1}) {
    uint16_t count = 0;
    ZT_TRY(SystemInformationReadCommand(unit, item, BlockWords + words + gap, RecordBytes(count)));
    words += gap + 1 + count;
  }
  ++words;
  return Success;
}

}  // namespace

Result MainUnit::SystemConstructionRead(const SystemConstructionRequest* request) {
  constexpr uint32_t BlockCount = 2, TableCount = 4;
  constexpr uint32_t WantsBlocks = 0x03, WantsTables = 0x3C;
  if (!(request->Selection & (WantsBlocks | WantsTables))) return UNIT_E_UNIT_INFO;
  if (request->Selection & WantsTables) ZT_TRY(SlotRangeCheck(request->Start, request->Count));

  struct {
    uint8_t Blocks[BlockCount][2 * BlockWords];
    uint16_t Tables[TableCount][SlotCount];
  } item{};
  ZT_TRY(SystemInformationReadLoop2(*this, {system_item::Construction}, 0, RecordBytes(item),
                                    Support.SystemConstructionParam));
  for (uint32_t i = 0; i < BlockCount; ++i) {
    if (request->Selection >> i & 1) std::memcpy(request->Blocks[i], item.Blocks[i], sizeof item.Blocks[i]);
  }
  for (uint32_t i = 0; i < TableCount; ++i) {
    if (!(request->Selection >> (BlockCount + i) & 1)) continue;
    std::memcpy(request->Tables[i], item.Tables[i] + request->Start, 2 * request->Count);
  }
  return Completed(*this, Success);
}

Result MainUnit::SystemStatusRead(const SystemStatusRequest* request) {
  if (!(request->Selection & (WantsStatus | WantsList))) return UNIT_E_UNIT_INFO;
  if (request->Selection & WantsList) ZT_TRY(SlotRangeCheck(request->Start, request->Count));

  struct {
    uint16_t Status;
    uint16_t List[SlotCount];
  } item{};
  ZT_TRY(SystemInformationReadCommand(*this, {system_item::SystemStatus}, 0, RecordBytes(item)));
  if (request->Selection & WantsStatus) *request->Status = item.Status;
  if (request->Selection & WantsList) std::memcpy(request->List, item.List + request->Start, 2 * request->Count);
  return Completed(*this, Success);
}

Result MainUnit::UnitInformationRead(const UnitInformationRequest* slots, const UnitInformationRequest* extra) {
  if (slots != nullptr) ZT_TRY(SlotRangeCheck(slots->Start, slots->Count));
  if (extra != nullptr && extra->Start != 0) return UNIT_E_TARGET;
  if (extra != nullptr && extra->Count != 1) return UNIT_E_SIZE;

  if (slots != nullptr) ZT_TRY(UnitEntriesRead(*this, *slots, 0));
  if (extra != nullptr) ZT_TRY(UnitEntriesRead(*this, *extra, SlotCount));
  return Completed(*this, Success);
}

Result MainUnit::UnitStatusRead(UnitStatusRequest* request) {
  if (!(request->Selection & (WantsStatus | WantsList))) return UNIT_E_UNIT_INFO;
  if (request->Slot >= SlotCount) return UNIT_E_TARGET;

  const SystemItem item{system_item::UnitStatus, static_cast<uint16_t>(request->Slot)};
  uint16_t head[BlockWords + 1]{};
  ZT_TRY(SystemInformationReadCommand(*this, item, 0, RecordBytes(head)));
  if (request->Selection & WantsStatus) std::memcpy(request->Status, head, 2 * BlockWords);
  if (!(request->Selection & WantsList)) return Completed(*this, Success);

  uint32_t words = 0;
  ZT_TRY(UnitListLengthRead(*this, item, head[BlockWords], words));
  if (request->List == nullptr || request->Count == -1) request->Count = static_cast<int32_t>(words);
  if (request->List == nullptr) return Success;
  if (!InRange(request->Count, 1, words)) return UNIT_E_SIZE;
  return Completed(*this, SystemInformationReadLoop(*this, item, BlockWords, WordsAt(request->List, request->Count)));
}

Result MainUnit::UnitCreation2Read(int32_t start, int32_t count, void* buffer) {
  constexpr uint16_t SupportsUnitCreation = 0x4000;
  if (!(Support.SupportFunction3 & SupportsUnitCreation)) return UNIT_E_UNIT_INFO;
  ZT_TRY(SlotRangeCheck(start, count));
  const ByteSpan data = BytesAt(buffer, 2 * count);
  return Completed(*this, SystemInformationReadCommand(*this, {system_item::UnitCreation}, start, data));
}

}  // namespace ztunit

#include "protocol/families/device_registrations.h"

#include <cstdlib>
#include <string>

#include "protocol/compat/device_monitor.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/main_unit.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

constexpr uint32_t NoEntry = UINT32_MAX;
constexpr uint32_t EntryMax = 32;
constexpr uint32_t RequestEntryMax = 8;
constexpr uint32_t MonitorAreaWords = 0x10000;  // as far as the write's 16-bit start reaches

#pragma pack(push, 1)

// A DeviceOperationEntry as the controller takes and keeps it.
struct StoredEntry {
  PaddedName Program;
  uint16_t Value1;
  uint32_t Value2;
  uint32_t Value3;
  uint16_t Value4;
  DeviceDescriptor Device;
  uint8_t Value5;
  uint8_t Value6;
  uint8_t Values[8];
  uint8_t Reserved[20];
};
static_assert(sizeof(StoredEntry) == 64);

struct TableHead {
  uint32_t Status;
  uint16_t Count;
};

#pragma pack(pop)

// The controller names the block as if it were a file: the last two characters are its number in hexadecimal.
uint32_t MonitorBlockStart(const PaddedName& name) {
  constexpr uint32_t BlockWords = 2048;
  const char digits[] = {static_cast<char>(name[9]), static_cast<char>(name[10]), '\0'};
  return static_cast<uint16_t>(std::strtol(digits, nullptr, 16)) * BlockWords;
}

template <class From, class To>
void ValuesCopy(const From& from, To& to) {
  to.Value1 = from.Value1;
  to.Value2 = from.Value2;
  to.Value3 = from.Value3;
  to.Value4 = from.Value4;
  to.Value5 = from.Value5;
  to.Value6 = from.Value6;
  std::copy(std::begin(from.Values), std::end(from.Values), to.Values);
}

// A text that fills its field has no terminator.
std::string FieldText(std::span<const char> field) { return std::string(TextOf(field.data(), field.size())); }

std::string WithoutTrailingBlanks(ByteView field) {
  std::string text(field.begin(), field.end());
  return text.erase(text.find_last_not_of(' ') + 1);
}

Result EntryToStored(MainUnit& unit, const DeviceOperationEntry& entry, StoredEntry& stored) {
  ZT_TRY(FileNameCheck(FieldText(entry.ProgramName).c_str(), "VPG", stored.Program));
  stored.Program.back() = 0;
  const std::string text = FieldText(entry.DeviceName);
  const ZtString name{text.c_str()};
  DevicePoint point;
  ZT_TRY(DeviceConvertCall2(unit, &name, point));
  stored.Device = point.Descriptor;
  ValuesCopy(entry, stored);
  return Success;
}

Result StoredToEntry(MainUnit& unit, const StoredEntry& stored, DeviceOperationEntry& entry) {
  entry = {};
  const ByteView padded = stored.Program;
  const std::string program =
      WithoutTrailingBlanks(padded.first(8)) + '.' + WithoutTrailingBlanks(padded.subspan(8, 3));
  program.copy(entry.ProgramName, sizeof entry.ProgramName);
  ZtString name{};
  ZT_TRY(DeviceConvertCall3(unit, stored.Device, name));
  std::string_view(name.Text).copy(entry.DeviceName, sizeof entry.DeviceName);
  ValuesCopy(stored, entry);
  return Success;
}

// A refusal comes in a good reply, with the entry's position counted from 1.
Result DeviceOperationRegistCommand(MainUnit& unit, int32_t mode, std::span<const StoredEntry> entries,
                                    uint32_t firstIndex, uint32_t& failed) {
  Request request(unit, command::DeviceOperationRegist);
  // The controller is used to getting the last entry without its last word.
  request.U8(mode).U8(entries.size()).Bytes(BytesAt(entries.data(), entries.size_bytes() - 2));
  ZT_TRY(request.Exchange());

  Reader reply = request.Reply();
  const uint16_t position = reply.U16();
  if (position == 0) return reply.Check();
  const uint16_t code = reply.U16();
  ZT_TRY(reply.Check());
  if (position > entries.size()) return UNIT_E_REPLY_INVALID;
  failed = firstIndex + position - 1;
  return ENDCODE_BASE_MAIN + code;
}

// Like Transfer, but its requests are the whole progress, whatever was announced or counted before.
template <class Step>
Result TransferAlone(MainUnit& unit, uint32_t total, uint32_t limit, Step step) {
  const uint32_t requests = DivideUp(total, limit);
  if (unit.Status.ProgressMode) unit.Status.ProgressTotal = requests;
  return ForEachPiece(total, limit, [&](Piece piece) {
    ZT_TRY(step(piece));
    unit.Status.Report(piece.Offset / limit + 1, requests);
    return Success;
  });
}

}  // namespace

Result DeviceMonitorRegistTn(MainUnit& unit, const ZtString* names, uint32_t* points, int32_t count) {
  return MonitorRegistBy(unit, names, points, count, unit.Support.MonitorPointMax,
                         [&](const LocatedFile& place, ByteView image) -> Result {
                           const uint32_t start = MonitorBlockStart(place.Name);
                           if (start + image.size() / 2 > MonitorAreaWords) return UNIT_E_REPLY_INVALID;
                           const ProgressPause quiet(unit, ProgressPause::ThenOn);
                           return RunWriteSendLoop(unit, work_table::MonitorImage, start, image,
                                                   std::max(unit.Limits.ByteCountMax / 2, 1u));
                         });
}

Result DeviceOperationRegistTn(MainUnit& unit, int32_t mode, int32_t count, const DeviceOperationEntry* entries,
                               uint32_t* failed) {
  *failed = NoEntry;
  if (!InRange(mode, 0, 1)) return UNIT_E_MODE;
  if (mode == 0 && count == 0 && entries == nullptr)
    return Completed(unit, Request(unit, command::DeviceOperationRelease).Exchange());
  if (!InRange(count, 1, EntryMax) || entries == nullptr) return UNIT_E_SIZE;

  std::vector<StoredEntry> stored(count);
  for (int32_t i = 0; i < count; ++i) {
    if (const Result failure = EntryToStored(unit, entries[i], stored[i])) {
      *failed = i;
      return failure;
    }
  }
  return TransferAlone(unit, count, RequestEntryMax, [&](Piece piece) {
    return DeviceOperationRegistCommand(unit, mode, piece.Of(std::span(stored)), piece.Offset, *failed);
  });
}

Result DeviceOperationStatusReadTn(MainUnit& unit, int32_t* count, uint32_t* status, DeviceOperationEntry* entries) {
  TableHead head{};
  ZT_TRY(WorkDeviceDataRead(unit, work_table::DeviceOperation, 0, RecordBytes(head)));
  uint32_t tableWords = 0;
  ZT_TRY(WorkDeviceLengthGet(unit, work_table::DeviceOperation, tableWords));
  // The count comes from the controller, and past the table's end lie other tables.
  if ((sizeof head + uint64_t{head.Count} * sizeof(StoredEntry)) / 2 > tableWords) return UNIT_E_REPLY_INVALID;
  *status = head.Status;
  const int32_t registered = head.Count;
  if (entries == nullptr) {
    *count = registered;
    return Success;
  }
  if (*count < 1) return UNIT_E_SIZE;
  *count = std::min(*count, registered);

  const uint32_t perRequest = std::max<uint32_t>(unit.Limits.ByteCountMax / sizeof(StoredEntry), 1);
  return TransferAlone(unit, *count, perRequest, [&](Piece piece) {
    std::vector<StoredEntry> stored(piece.Count);
    const uint32_t start = (sizeof head + piece.Offset * sizeof(StoredEntry)) / 2;
    ZT_TRY(WorkDeviceDataRead(unit, work_table::DeviceOperation, start,
                              BytesAt(stored.data(), piece.Count * sizeof(StoredEntry))));
    for (uint32_t i = 0; i < piece.Count; ++i) ZT_TRY(StoredToEntry(unit, stored[i], entries[piece.Offset + i]));
    return Success;
  });
}

}  // namespace ztunit

#include "protocol/main/open_initial.h"

#include <algorithm>

#include "protocol/compat/device_commands.h"
#include "protocol/compat/work_devices.h"
#include "protocol/main/identification.h"
#include "protocol/reader.h"
#include "protocol/transfer.h"

namespace ztunit {
namespace {

struct CapabilityRecord {
  enum Word { Bytes = 3, RandomPoints = 4, RandomReadMode = 6, MonitorPoints = 8, System = 12, Units = 13 };

  bool HasKnownFormat() const { return Words[0] == 1; }
  bool Has(Word word) const { return (Words[1] >> (word - Bytes) & 1) != 0; }
  uint32_t Limit(Word word, uint32_t whenZero) const { return Words[word] != 0 ? Words[word] : whenZero; }

  // An argument counts only when its own top bit says so too.
  void ArgumentTake(Word word, uint32_t& argument) const {
    if (Has(word) && (Words[word] & 0x8000) != 0) argument = Words[word] & 0x7FFF;
  }

  std::array<uint16_t, 14> Words{};
};

uint32_t AtLeastOne(uint32_t limit) { return std::max<uint32_t>(limit, 1); }

void ByteLimitsLower(RequestLimits& limits, uint32_t bytes) {
  if (limits.ByteCountMax > bytes) {
    limits.ByteCountMax = bytes;
    limits.WordCountMax = AtLeastOne(bytes / 2);
    limits.FileInfoCountMax = AtLeastOne(bytes / 64);
  }
  if (limits.ByteCountMax2 > bytes) {
    limits.ByteCountMax2 = bytes;
    limits.DwordCountMax = AtLeastOne(limits.ByteCountMax / 4);
  }
}

void LimitsLower(RequestLimits& limits, const CapabilityRecord& record, uint32_t cpuType) {
  using enum CapabilityRecord::Word;
  if (record.Has(Bytes)) ByteLimitsLower(limits, record.Limit(Bytes, 1920));
  if (record.Has(RandomPoints)) {
    const bool takesAll = (cpuType & 0xFFF0) == 0x250 || (cpuType & 0xFFF0) == 0x230;
    const uint32_t points = AtLeastOne(record.Limit(RandomPoints, 192) / (takesAll ? 1 : 2));
    limits.RandomPointMax = std::min(limits.RandomPointMax, points);
  }
}

void CapabilitiesApply(MainUnit& unit, const CapabilityRecord& record, uint32_t cpuType) {
  using enum CapabilityRecord::Word;
  // A limit that the record leaves as it is may still sit so close below the record that giving back all of its room
  // would pass it.
  RequestLimits bound = unit.Limits.Unreserved();
  LimitsLower(bound, record, cpuType);
  LimitsLower(unit.Limits, record, cpuType);
  unit.Limits.ControllerBound(bound);
  Capabilities& support = unit.Support;
  if (record.Has(RandomReadMode)) support.RandomReadMode = record.Words[RandomReadMode] & 3;
  if (record.Has(MonitorPoints)) {
    support.MonitorPointMax = std::min(support.MonitorPointMax, record.Limit(MonitorPoints, 480));
  }
  record.ArgumentTake(System, support.SystemConstructionParam);
  record.ArgumentTake(Units, support.UnitInformationParam);
}

uint16_t SupportWordRead(MainUnit& unit, uint32_t number) {
  uint16_t word = 0;
  PlainWorkTableRead(unit, work_table::SupportWords, FirstSupportWord + number - 1, {&word, 1});
  return word;
}

// DeviceBatchRead, or its form for a CPU with the encrypted session.
Result InitialDeviceRead(MainUnit& unit, const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
  return unit.Session.CpuIdentity.HasSessionFraming() ? Command0420(unit, first, points, data)
                                                      : DeviceBatchRead(unit, first, points, data);
}

}  // namespace

void DeviceCheckTableHandOver(MainUnit& unit, const DeviceCheckInput& input, OpenInitialRecord& record) {
  unit.CpuProxy.DeviceCheckTableMake2(input.data(), unit.PortOpenParameter.DeviceCheckOption);
  unit.CpuProxy.DevicePointTableAddressGet(&record.DevicePointTable);
}

Result WorkDeviceTableLoad(MainUnit& unit, uint32_t mode, QuickImage quick) {
  const auto read = [&](const BatchDeviceDescriptor& first, uint32_t points, ByteSpan data) {
    return InitialDeviceRead(unit, first, points, data);
  };
  WorkDeviceImage counted(unit);
  ZT_TRY(counted.Fetch(0, WorkDeviceImage::WordsThrough(0), read));
  const uint32_t tableCount = LoadU32(counted.Bytes(), 0);
  if (tableCount > INT32_MAX) return UNIT_E_REPLY_INVALID;

  WorkDeviceImage image(unit);
  uint32_t words = WorkDeviceImage::WordsThrough(quick.LastTable);
  if (mode == ZtOpenInitialQuick) {
    unit.CpuProxy.WorkDeviceTableRead(0, WorkDeviceImage::WordsThrough(quick.KeptThrough) / 2, image.Bytes().data());
    for (const uint32_t table : {work_table::Capability, work_table::TransientPath, work_table::Authentication}) {
      if (table > tableCount || table > quick.LastTable) break;
      if (table == work_table::Authentication && !unit.Session.CpuIdentity.HasSessionFraming()) break;
      ZT_TRY(image.Fetch(WorkDeviceImage::WordsThrough(table - 1), 4, read));
      StoreU32(image.Bytes(), 0, tableCount);
    }
  } else {
    ZT_TRY(image.FetchAll(tableCount, read, words));
  }
  image.HandOver(words);
  return Success;
}

Result PlainWorkTableRead(MainUnit& unit, uint32_t table, uint32_t start, std::span<uint16_t> words) {
  // The capability record may just have lowered the limit below a table's length.
  const ByteSpan data = WordsAt(words.data(), words.size());
  return ForEachPiece(words.size(), unit.Limits.WordCountMax, [&](Piece piece) {
    return WorkDeviceDataRead(unit, table, start + piece.Offset, piece.Of(data, 2));
  });
}

void CapabilitiesLoad(MainUnit& unit, uint32_t cpuType, WorkTableRead read) {
  CapabilityRecord record;
  if (read(unit, work_table::Capability, 0, record.Words) == Success && record.HasKnownFormat()) {
    CapabilitiesApply(unit, record, cpuType);
  }
  std::array<uint16_t, sizeof unit.Pair.TransientPathInformation / 2> path{};
  if (read(unit, work_table::TransientPath, 0, path) != Success) path = {};
  Reader(RecordBytes(path)).Read(unit.Pair.TransientPathInformation);
}

Result ForcedAuthenticationCheck(const MainUnit& unit) {
  const bool unprotected = unit.Support.OffersUserAuthentication() && !unit.Session.CpuIdentity.HasSessionFraming();
  return unprotected && unit.Session.AuthenticationForce == 1 ? UNIT_E_AUTHENTICATION_UNAVAILABLE : Success;
}

Result MainUnit::OpenInitial(OpenInitialRecord* record, uint32_t mode) {
  uint32_t cpuType = 0;
  ZT_TRY(CpuTypeConfirm(*this, cpuType));
  ZT_TRY(CpuIdentityAdopt(*this));
  const bool hasSession = Session.CpuIdentity.HasSessionFraming();
  if (mode != ZtOpenInitialWorkDevicesOnly) {
    DeviceCheckInput input{};
    ZT_TRY(hasSession ? DeviceTableDataRead(*this, RecordBytes(input))
                      : DeviceBatchRead(*this, SpecialRegisterAt(DeviceSizeRegister), BasicDeviceSizeCount,
                                        WordsAt(input.data(), BasicDeviceSizeCount)));
    DeviceCheckTableHandOver(*this, input, *record);
  }
  ZT_TRY(WorkDeviceTableLoad(*this, mode, {work_table::TransientPath, work_table::TransientPath}));
  CapabilitiesLoad(*this, cpuType, PlainWorkTableRead);

  Support.SupportFunction3 = SupportWordRead(*this, 3);
  Support.SupportFunction1 = SupportWordRead(*this, 1);
  Support.SupportFunction2 = SupportWordRead(*this, 2);
  ZT_TRY(ForcedAuthenticationCheck(*this));
  if (!hasSession) return Success;
  return PlainWorkTableRead(*this, work_table::Authentication, SessionWorkValueAt, {&Session.SessionWorkValue, 1});
}

}  // namespace ztunit

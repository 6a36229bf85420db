#include "protocol/compat/trace_image.h"

#include "protocol/compat/compat_unit.h"
#include "protocol/compat/point_list.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

// Positions within the settings.
constexpr uint32_t RecordCountAt = 4;
constexpr uint32_t OptionsAt = 25;
constexpr uint32_t SfcBlocksAt = 32;
constexpr uint32_t DevicesAt = 256;  // settings that end here name no devices
constexpr uint32_t PointCountsAt = 258;
constexpr uint32_t CompatLatchEntriesAt = 258;
constexpr uint32_t LatchEntriesAt = 260;

// Entries of devices and of SFC blocks alike.
constexpr uint32_t EntrySize = 8;
constexpr uint32_t EntryCountAt = 6;

// What the controller keeps between the settings and the records.
constexpr uint32_t RecordsHeadSize = 34;
constexpr uint32_t CompatLatchHeadSize = 30;
constexpr uint32_t SfcHeadSize = 20;

class Settings {
 public:
  explicit Settings(ByteView image) : image_(image), start_(image_.U16()), length_(At(0).U16()) {}

  Reader& At(uint32_t position) { return image_.At(start_ + position); }
  bool HasDevices() const { return length_ > DevicesAt; }
  Result WholeCheck() { return At(length_).Check(UNIT_E_SIZE); }
  Result Check() const { return image_.Check(UNIT_E_SIZE); }

  // Adds the header and the settings to what follows them.
  Result FileSize(uint64_t rest, uint32_t& size) const {
    ZT_TRY(Check());
    const uint64_t total = rest + start_ + length_;
    size = static_cast<uint32_t>(total);
    return total <= UINT32_MAX ? Success : UNIT_E_SIZE;
  }

 private:
  Reader image_;
  const uint32_t start_;
  const uint32_t length_;
};

uint32_t SampledPointsSize(Settings& settings) {
  Reader& counts = settings.At(PointCountsAt);
  return PointCounts{counts.U8(), counts.U8(), counts.U8()}.ValueSize();
}

// Each record has its devices' values, and one more field for each option.
uint64_t RecordsSize(Settings& settings, uint32_t valuesSize) {
  constexpr uint8_t OptionSizes[] = {4, 10, 8, 2};
  uint64_t record = valuesSize;
  uint8_t options = settings.At(OptionsAt).U8();
  for (const uint8_t optionSize : OptionSizes) {
    if (options & 1) record += optionSize;
    options >>= 1;
  }
  return record * settings.At(RecordCountAt).U16();
}

// Sums `sizeOf(kind, entry)` over a list of device entries.
template <class SizeOf>
Result EntriesSize(CompatUnit& unit, Settings& settings, uint32_t position, uint32_t count, uint64_t& size,
                   SizeOf sizeOf) {
  if (count == 0) return Success;
  const ByteView entries = settings.At(position).Bytes(uint64_t{count} * EntrySize);
  ZT_TRY(settings.Check());
  for (uint32_t i = 0; i < count; ++i) {
    const ByteView entry = entries.subspan(i * EntrySize, EntrySize);
    uint32_t kind = 0;
    ZT_TRY(unit.CpuProxy.DeviceTypeCheck(entry.data(), &kind));
    size += sizeOf(kind, entry);
  }
  return Success;
}

uint32_t RunSize(uint32_t kind, uint32_t points) {
  return (kind == DEVICE_KIND_BIT ? PointCounts{.Bits = points} : PointCounts{.Words = points}).ValueSize();
}

// Each traced block has a head of 4 bytes and as many kilobytes as its entry says.
Result SfcSize(Settings& settings, bool (*isTraced)(uint16_t flag), uint32_t& size) {
  constexpr uint32_t BlockEntries = 12;
  uint32_t blocks = 0;
  for (uint32_t i = 0; i < BlockEntries; ++i) {
    const uint32_t entry = SfcBlocksAt + i * EntrySize;
    if (isTraced(settings.At(entry).U16())) blocks += 4 + 1024 * settings.At(entry + EntryCountAt).U8();
  }
  return settings.FileSize(SfcHeadSize + blocks, size);
}

}  // namespace

Result CompatSamplingFileSize(CompatUnit&, ByteView image, uint32_t& size) {
  Settings settings(image);
  const uint32_t values = settings.HasDevices() ? SampledPointsSize(settings) : 0;
  return settings.FileSize(RecordsHeadSize + (values != 0 ? RecordsSize(settings, values) : 0), size);
}

Result CompatLatchFileSize(CompatUnit& unit, ByteView image, uint32_t& size) {
  Settings settings(image);
  const uint32_t count = settings.HasDevices() ? settings.At(DevicesAt).U16() : 0;
  uint64_t values = 0;
  ZT_TRY(EntriesSize(unit, settings, CompatLatchEntriesAt, count, values,
                     [](uint32_t kind, ByteView entry) { return RunSize(kind, LoadU16(entry, EntryCountAt)); }));
  return settings.FileSize(CompatLatchHeadSize + values, size);
}

Result CompatSfcFileSize(CompatUnit&, ByteView image, uint32_t& size) {
  Settings settings(image);
  return SfcSize(
      settings, [](uint16_t flag) { return flag == 1; }, size);
}

Result SamplingFileSize(CompatUnit&, ByteView image, uint32_t& size) {
  Settings settings(image);
  ZT_TRY(settings.WholeCheck());
  if (!settings.HasDevices()) return settings.FileSize(RecordsHeadSize, size);
  return settings.FileSize(RecordsHeadSize + RecordsSize(settings, SampledPointsSize(settings)), size);
}

Result LatchFileSize(CompatUnit& unit, ByteView image, uint32_t& size) {
  Settings settings(image);
  ZT_TRY(settings.WholeCheck());
  if (!settings.HasDevices()) return settings.FileSize(RecordsHeadSize, size);
  uint64_t values = 0;
  ZT_TRY(EntriesSize(
      unit, settings, LatchEntriesAt, settings.At(PointCountsAt).U8(), values, [](uint32_t kind, ByteView entry) {
        return kind == DEVICE_KIND_BIT || kind == DEVICE_KIND_WORD ? RunSize(kind, entry[EntryCountAt]) : 0;
      }));
  return settings.FileSize(RecordsHeadSize + RecordsSize(settings, static_cast<uint32_t>(values)), size);
}

Result SfcFileSize(CompatUnit&, ByteView image, uint32_t& size) {
  Settings settings(image);
  ZT_TRY(settings.WholeCheck());
  return SfcSize(
      settings, [](uint16_t flag) { return flag != 0; }, size);
}

}  // namespace ztunit

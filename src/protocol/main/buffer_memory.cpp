#include "protocol/main/buffer_memory.h"

#include <charconv>
#include <string>

#include "protocol/compat/special_units.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/system_information.h"

namespace ztunit {
namespace {

constexpr size_t UnitCount = 64;
constexpr uint32_t CpuWindowStart = 0x5E20;

struct IoAssignment {
  uint16_t Kinds[UnitCount];
  uint16_t Attributes[UnitCount];  // the first three also give the class of CPU 2 to 4
  uint16_t IoNumbers[UnitCount];
};

// How a unit tells the size of its buffer memory: bits 13 and 14 of its kind.
enum class Layout { ByteCount, PageCount, Described, Unbounded };

// In bytes. The extended part follows the basic one.
struct BufferSize {
  uint64_t Basic = 0;
  uint64_t Total = 0;
};

constexpr bool IsCpuClass(uint16_t word) { return (word & 0x1C00) == 0x1000; }

Result LayoutFind(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, Layout& layout) {
  constexpr uint32_t FirstWord = 0x10;
  constexpr uint16_t Excluded = 0x2000;
  IoAssignment table{};
  ZT_TRY(SystemInformationReadLoop(unit, {system_item::Construction}, FirstWord, RecordBytes(table)));
  if (IsCpuNumber(ioNumber)) {
    layout = Layout::Described;
    const bool present = ioNumber == io::FirstCpu || IsCpuClass(table.Attributes[ioNumber - io::FirstCpu - 1]);
    return present ? Success : UNIT_E_MODULE_NUMBER;
  }
  for (size_t i = 0; i < UnitCount; ++i) {
    if (table.IoNumbers[i] != ioNumber || (table.Attributes[i] & Excluded) != 0) continue;
    if (IsCpuClass(table.Kinds[i]) && !rules.CpuClassUnits) continue;
    layout = static_cast<Layout>(table.Kinds[i] >> 13 & 3);
    return Success;
  }
  return UNIT_E_MODULE_NUMBER;
}

Result BufferSizeRead(MainUnit& unit, uint32_t ioNumber, Layout layout, BufferSize& size) {
  std::array<uint8_t, 24> answer{};
  const auto ask = [&](uint32_t address, size_t length) {
    return SpecialUnitRead(unit, ioNumber, BufferPart::Basic, address, ByteSpan(answer).first(length));
  };
  uint64_t basicWords = INT32_MAX / 2;
  uint64_t extendedWords = 0;
  switch (layout) {
    case Layout::ByteCount:
      ZT_TRY(ask(8, 4));
      basicWords = std::min<uint32_t>(LoadU16(answer, 1), 0x4000) / 2;
      break;
    case Layout::PageCount:
      ZT_TRY(ask(0x42, 2));
      basicWords = uint64_t{answer[0]} * 8192;
      break;
    case Layout::Described:
      ZT_TRY(ask(0, answer.size()));
      basicWords = uint64_t{LoadU32(answer, 4)} + 4;
      extendedWords = LoadU32(answer, 20);
      break;
    case Layout::Unbounded:
      break;
  }
  size = {2 * basicWords, 2 * (basicWords + extendedWords)};
  return Success;
}

// The window is as long as the device U<I/O number in hexadecimal>\G<word>, and lies in the extended part.
Result CpuWindowAdd(MainUnit& unit, uint32_t ioNumber, uint32_t address, BufferSize& size) {
  constexpr uint32_t DeviceOrigin = 0x1000;
  char digits[8];
  const std::string text = 'U' + std::string(digits, std::to_chars(digits, std::end(digits), ioNumber, 16).ptr) +
                           "\\G" + std::to_string((address - DeviceOrigin) / 2);
  const ZtString name{text.c_str()};
  uint32_t words = 0;
  ZT_TRY(unit.DeviceSizeCheck(&name, &words));
  size.Total = CpuWindowStart + 2 * uint64_t{words};
  return address >= size.Basic ? Success : UNIT_E_REPLY_INVALID;
}

template <class Void>
Result BufferMemoryTransfer(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, int32_t address, int32_t words,
                            Void* buffer) {
  ZT_TRY(SpecialUnitArgumentsCheck(ioNumber, address, 2, words));
  const uint32_t start = address;
  const auto data = BytesAt(buffer, 2 * words);
  Layout layout{};
  ZT_TRY(LayoutFind(unit, rules, ioNumber, layout));
  BufferSize size;
  ZT_TRY(BufferSizeRead(unit, ioNumber, layout, size));
  if (rules.CpuWindow && IsCpuNumber(ioNumber) && start >= CpuWindowStart)
    ZT_TRY(CpuWindowAdd(unit, ioNumber, start, size));
  if (start >= size.Total) return UNIT_E_ADDRESS;
  if (data.size() > size.Total - start) return UNIT_E_SIZE;

  const auto boundary = static_cast<uint32_t>(std::clamp<uint64_t>(size.Basic, start, start + data.size()));
  const auto basic = data.first(boundary - start);
  const auto extended = data.subspan(basic.size());
  const uint32_t limit = unit.Limits.ByteCountMax;
  unit.Status.Expect(DivideUp(basic.size(), limit) + DivideUp(extended.size(), limit));
  ZT_TRY(SpecialUnitTransfer(unit, ioNumber, BufferPart::Basic, start, basic));
  return SpecialUnitTransfer(unit, ioNumber, BufferPart::Extended, static_cast<uint32_t>(boundary - size.Basic),
                             extended);
}

}  // namespace

Result BufferMemoryRead(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, int32_t address, int32_t words,
                        void* buffer) {
  return BufferMemoryTransfer(unit, rules, ioNumber, address, words, buffer);
}

Result BufferMemoryWrite(MainUnit& unit, BufferMemoryRules rules, uint32_t ioNumber, int32_t address, int32_t words,
                         const void* data) {
  return BufferMemoryTransfer(unit, rules, ioNumber, address, words, data);
}

Result MainUnit::SpecialUnitDataRead(uint32_t ioNumber, int32_t address, int32_t words, void* buffer) {
  return BufferMemoryRead(*this, {}, ioNumber, address, words, buffer);
}

Result MainUnit::SpecialUnitDataWrite(uint32_t ioNumber, int32_t address, int32_t words, const void* data) {
  return BufferMemoryWrite(*this, {}, ioNumber, address, words, data);
}

}  // namespace ztunit

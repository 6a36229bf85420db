#include <algorithm>

#include "protocol/main/main_unit.h"
#include "protocol/main/session/extension.h"
#include "protocol/main/session/security_key.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

constexpr uint8_t FileCommands = 0x18;
constexpr uint8_t ElementSize = 4;
constexpr uint8_t ElementGrowth = Extension::PairSize + ElementSize;

// The name that a file command carries behind its length word; empty for every other request.
ByteView FileNameOf(ByteView request) {
  constexpr int32_t PathMax = 1917;
  constexpr int32_t TwoPathsMax = 1903;
  constexpr int32_t ShortPathMax = 509;
  Reader reader(request);
  const auto nameAt = [&](uint32_t position, int32_t lengthMax) {
    const uint16_t length = reader.At(position).U16();
    return length <= lengthMax ? reader.Bytes(length) : ByteView();
  };
  if (reader.U8() != FileCommands) return {};
  switch (reader.U8()) {
    case 0x20:
    case 0x26:
      return nameAt(16, PathMax);
    case 0x22:
      return nameAt(12, PathMax);
    case 0x23: {
      const uint16_t firstLength = reader.At(12).U16();
      return nameAt(20 + firstLength, TwoPathsMax - firstLength);
    }
    case 0x24:
    case 0x25:
    case 0x27:
    case 0x48:
      return nameAt(14, PathMax);
    case 0x2C:
      return nameAt(16, ShortPathMax);
    case 0x38:
      return nameAt(12, ShortPathMax);
    case 0x39:
      return nameAt(144, ShortPathMax);
    default:
      return {};
  }
}

bool SecurityKeyRequiredCheck(ByteView request) {
  const ByteView name = FileNameOf(request);
  return IsProtectedFile({reinterpret_cast<const char*>(name.data()), name.size()});
}

// Makes the element the last entry of the extension, and gives the position of its data.
size_t ElementPlace(ByteSpan area, const Extension& extension, uint32_t dataLength, bool encrypted) {
  constexpr auto Tag = static_cast<uint8_t>(ExtensionTag::SecurityKey);
  if (extension.Length() == 0) {
    // In a plain frame the controller expects this length byte to count itself.
    const uint8_t head[] = {static_cast<uint8_t>(encrypted ? 8 : 9), 1, 1, Tag, ElementSize};
    std::copy(std::begin(head), std::end(head), area.begin() + dataLength);
    StoreU16(area, field::Extension, dataLength - field::Extension);
    return dataLength + sizeof head;
  }
  const size_t pairsEnd = extension.PairsEnd();
  const size_t end = extension.EntriesEnd();
  if (area[pairsEnd - 2] == Tag && area[pairsEnd - 1] == ElementSize) return end - ElementSize;

  std::copy_backward(area.begin() + pairsEnd, area.begin() + end, area.begin() + end + Extension::PairSize);
  area[pairsEnd] = Tag;
  area[pairsEnd + 1] = ElementSize;
  area[extension.Start()] += ElementGrowth;
  area[extension.Start() + Extension::CountAt] += 1;
  return end + Extension::PairSize;
}

}  // namespace

bool IsProtectedFile(std::string_view name) {
  name = name.substr(0, name.find('\0'));
  return name.ends_with(".VPG") || name.ends_with(".VPA") || name.ends_with(".VCD") || name.ends_with(".C32");
}

Result SecurityKeyAttach(MainUnit& unit, uint32_t commandOffset, uint32_t& dataLength) {
  SecurityKeyState& key = unit.SecurityKey;
  if (!key.IsAuthenticated()) return Success;
  if (!Holds(unit.FrameBuffer, commandOffset, dataLength)) return UNIT_E_SIZE;
  const ByteSpan area = ByteSpan(unit.FrameBuffer).subspan(commandOffset);
  if (!SecurityKeyRequiredCheck(area.first(dataLength))) return Success;

  const Extension extension(area.first(dataLength));
  const uint32_t growthMax = std::max<uint32_t>(extension.Length(), Extension::PairsAt) + ElementGrowth;
  if (!extension.Valid() || !Holds(area, dataLength, growthMax)) return UNIT_E_SIZE;
  std::fill_n(area.begin() + dataLength, growthMax, 0);

  const bool encrypted = unit.Session.CpuIdentity.IsEncrypted();
  const size_t element = ElementPlace(area, extension, dataLength, encrypted);
  StoreU16(area, element, key.SecurityKeySessionId);
  StoreU16(area, element + 2, key.SecurityKeySequence++);

  // A plain frame grows by the whole length byte even when it had an extension before, and so ends in zeros.
  const Extension grown(area);
  dataLength = encrypted ? static_cast<uint32_t>(grown.End()) : dataLength + grown.Length();
  return Success;
}

}  // namespace ztunit

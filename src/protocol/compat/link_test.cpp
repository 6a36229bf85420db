#include "protocol/compat/link_test.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "protocol/compat/compat_unit.h"
#include "protocol/compat/network_tests.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

std::string DeviceName(const std::string& module, const char* device, uint32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%04X", device, static_cast<unsigned>(number));
  return module + name;
}

Result LinkRegistersWrite(CompatUnit& unit, const std::string& module, uint32_t first,
                          std::span<const uint16_t> words) {
  const std::string text = DeviceName(module, "SW", first);
  const ZtString name{text.c_str()};
  int32_t points = 0;
  return unit.DeviceWrite(&name, static_cast<int32_t>(words.size()), &points, words.data());
}

Result LinkRelaysWrite(CompatUnit& unit, const std::string& module, uint32_t first, const LinkRelays& values) {
  constexpr uint32_t Count = std::tuple_size_v<LinkRelays>;
  std::array<std::string, Count> texts;
  std::array<ZtString, Count> names{};
  for (uint32_t index = 0; index < Count; ++index) {
    texts[index] = DeviceName(module, "SB", first + index);
    names[index].Text = texts[index].c_str();
  }
  return unit.DeviceRandomWrite(names.data(), Count, values.data());
}

// Only the result of this read counts.
Result LinkRelaysRead(CompatUnit& unit, const std::string& module, uint32_t first) {
  const std::string text = DeviceName(module, "SB", first);
  const ZtString name{text.c_str()};
  std::array<uint16_t, 16> words{};
  int32_t points = 0;
  return unit.DeviceRead(&name, words.size(), &points, words.data());
}

// A CPU that refreshes none of the test's registers has none of its own to write.
Result RegistersWrite(CompatUnit& unit, const LinkPlace& place, std::span<const uint16_t> words) {
  ZT_TRY(LinkRegistersWrite(unit, place.Module, place.Base, words));
  if (!place.Refresh || place.Refresh->RegisterOffset >= words.size() || place.Refresh->RegisterCount == 0) {
    return Success;
  }
  words = words.subspan(place.Refresh->RegisterOffset);
  return LinkRegistersWrite(unit, {}, place.Refresh->RegisterAddress,
                            words.first(std::min<size_t>(place.Refresh->RegisterCount, words.size())));
}

Result RelaysMirror(CompatUnit& unit, const LinkPlace& place, const LinkRelays& values) {
  if (!place.Refresh || place.Refresh->RelayOffset >= 16) return Success;
  LinkRelays mirrored{};
  std::copy(values.begin() + std::min<size_t>(place.Refresh->RelayOffset, values.size()), values.end(),
            mirrored.begin());
  return LinkRelaysWrite(unit, {}, place.Refresh->RelayAddress, mirrored);
}

// Sets the relays for the hold time, and reads the result where the form does.
Result RelaysHold(CompatUnit& unit, const LinkPlace& place, const LinkRelays& relays) {
  ZT_TRY(LinkRelaysWrite(unit, place.Module, place.Base, relays));
  ZT_TRY(RelaysMirror(unit, place, relays));
  platform::Sleep(LinkTest::HoldTime);
  return place.ReadsResult ? LinkRelaysRead(unit, place.Module, place.Base + LinkTest::ResultRelays) : Success;
}

// Both places, whatever the first answers, and before a pending cancel is heeded.
Result RelaysClear(CompatUnit& unit, const LinkPlace& place) {
  const CancelPause pause(unit);
  const Result module = LinkRelaysWrite(unit, place.Module, place.Base, {});
  return FirstFailure(module, RelaysMirror(unit, place, {}));
}

}  // namespace

Result LinkTest::Make(uint32_t mode, int32_t station, uint32_t subMode, uint8_t lastGroup) {
  const bool own = mode == ZT_LINK_TEST_STATIONS && station == station::Connected;
  if (mode == ZT_LINK_TEST_ALL) {
    Registers[0] = 1;
  } else if (mode == ZT_LINK_TEST_STATIONS && InRange(station, 1, 64)) {
    Registers[0] = 2;
    Registers[1 + (station - 1) / 16] = static_cast<uint16_t>(1 << (station - 1) % 16);
  } else if (mode == ZT_LINK_TEST_GROUPS && InRange(station, station::FirstGroup, lastGroup)) {
    Registers[0] = static_cast<uint16_t>(station - 64);
  } else if (!own) {
    return UNIT_E_STATION;
  }
  ZT_TRY(SubModeCheck(subMode));

  constexpr uint16_t ThirdTest = 0x80;
  if (subMode == 2) Registers[0] |= ThirdTest;
  Relays[subMode == 2 ? 2 : subMode + (own ? 0 : 2)] = 1;
  return Success;
}

Result LinkTest::Run(CompatUnit& unit, const LinkPlace& place) const {
  {
    const ProgressPause pause(unit, ProgressPause::ThenAsBefore);
    ZT_TRY(RegistersWrite(unit, place, Registers));
    // A write of the relays that fails may still have set one.
    const Result held = RelaysHold(unit, place, Relays);
    ZT_TRY(FirstFailure(held, RelaysClear(unit, place)));
  }
  unit.Status.Complete();
  return Success;
}

// A failed read says nothing about a channel; counting it as unusable would turn the test on another module.
Result ChannelOrdinalGet(CompatUnit& unit, uint32_t channel, uint32_t& ordinal) {
  ordinal = 0;
  for (uint32_t each = 1; each <= channel; ++each) {
    uint8_t network = 0;
    uint8_t station = 0;
    const Result result = unit.NetworkEnableCheck(each, network, station);
    if (result == UNIT_E_TARGET && each != channel) continue;
    ZT_TRY(result);
    ++ordinal;
  }
  return Success;
}

Result CompatUnit::NetworkTest(uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode) {
  ZT_TRY(ChannelCheck(channel));
  Route module;
  ZT_TRY(NetworkEnableCheck(channel, module.NetworkNumber, module.StationNumber));
  uint32_t ordinal = 0;
  ZT_TRY(ChannelOrdinalGet(*this, channel, ordinal));

  LinkTest test;
  ZT_TRY(test.Make(mode, station, subMode, station::LastCompatGroup));
  return test.Run(*this, {.Base = LinkTest::ModuleSpan * (ordinal - 1)});
}

}  // namespace ztunit

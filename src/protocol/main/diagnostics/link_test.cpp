// The link test of the main layer goes to the module's own link devices, and also to the CPU devices that refresh them.
#include "protocol/compat/link_test.h"

#include <algorithm>

#include "platform/clock.h"
#include "protocol/compat/network_tests.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/reader.h"
#include "protocol/scopes.h"

namespace ztunit {
namespace {

constexpr uint32_t NetworkParameterBlock = 0x5000;

// Which of the module's relays and registers the CPU mirrors, and where.
struct Refresh {
  uint16_t RelayOffset = 0;
  uint16_t RelayAddress = 0;
  uint16_t RegisterOffset = 0;
  uint16_t RegisterCount = 0;
  uint16_t RegisterAddress = 0;
};

// The controller states a block's size in 16 bits.
Result ParameterBlockLoad(MainUnit& unit, uint32_t number, ByteVector& block) {
  block.resize(UINT16_MAX);
  uint32_t size = 0;
  ZT_TRY(unit.ParameterBlockReadExec(0, number, size, block.data()));
  block.resize(size);
  return Success;
}

Result RefreshRead(MainUnit& unit, ByteView header, uint32_t ordinal, Refresh& refresh) {
  Reader modules(header, 4 + 2 * ordinal);
  const uint32_t blockNumber = NetworkParameterBlock + (modules.U8() + 16 * ordinal) * 16 + 1;
  ZT_TRY(modules.Check());

  ByteVector block;
  const Result result = ParameterBlockLoad(unit, blockNumber, block);
  if (EndCodeMatch(result, EndCode::ParameterAbsent)) {
    const auto base = static_cast<uint16_t>(LinkTest::ModuleSpan * (ordinal - 1));
    refresh = {.RelayAddress = base, .RegisterCount = LinkTest::ModuleSpan, .RegisterAddress = base};
    return Success;
  }
  ZT_TRY(result);
  Reader fields(block);
  fields.At(6).Read(refresh.RelayOffset);
  return fields.At(10).Read(refresh.RelayAddress, refresh.RegisterOffset, refresh.RegisterCount,
                            refresh.RegisterAddress);
}

Result RegistersWrite(MainUnit& unit, const std::string& module, const Refresh& refresh,
                      std::span<const uint16_t> words) {
  ZT_TRY(LinkRegistersWrite(unit, module, 0, words));
  if (refresh.RegisterOffset >= words.size()) return Success;
  words = words.subspan(refresh.RegisterOffset);
  return LinkRegistersWrite(unit, {}, refresh.RegisterAddress,
                            words.first(std::min<size_t>(refresh.RegisterCount, words.size())));
}

Result RelaysWrite(MainUnit& unit, const std::string& module, const Refresh& refresh, const LinkRelays& values) {
  ZT_TRY(LinkRelaysWrite(unit, module, 0, values));
  if (refresh.RelayOffset >= 16) return Success;
  LinkRelays mirrored{};
  std::copy(values.begin() + std::min<size_t>(refresh.RelayOffset, values.size()), values.end(), mirrored.begin());
  return LinkRelaysWrite(unit, {}, refresh.RelayAddress, mirrored);
}

}  // namespace

Result MainUnit::NetworkTest(uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode) {
  ZT_TRY(ChannelCheck(channel));
  Route address;
  ZT_TRY(NetworkEnableCheck(channel, address.NetworkNumber, address.StationNumber));
  ByteVector header;
  ZT_TRY(ParameterBlockLoad(*this, NetworkParameterBlock, header));
  uint32_t ordinal = 0;
  ZT_TRY(ChannelOrdinalGet(*this, channel, ordinal));
  Refresh refresh;
  ZT_TRY(RefreshRead(*this, header, ordinal, refresh));

  LinkTest test;
  ZT_TRY(test.Make(mode, station, subMode, station::LastGroup));
  const std::string module = std::string("J").append(std::to_string(address.NetworkNumber)).append("\\");
  {
    const ProgressPause pause(*this, ProgressPause::ThenAsBefore);
    ZT_TRY(RegistersWrite(*this, module, refresh, test.Registers));
    ZT_TRY(RelaysWrite(*this, module, refresh, test.Relays));
    platform::Sleep(LinkTest::HoldTime);
    ZT_TRY(LinkRelaysRead(*this, module, LinkTest::ResultRelays));
    ZT_TRY(RelaysWrite(*this, module, refresh, {}));
  }
  Status.Complete();
  return Success;
}

}  // namespace ztunit

// The link test of the main layer goes to the module's own link devices, and also to the CPU devices that refresh them.
#include "protocol/compat/link_test.h"

#include "protocol/compat/network_tests.h"
#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/reader.h"

namespace ztunit {
namespace {

constexpr uint32_t NetworkParameterBlock = 0x5000;

// The controller states a block's size in 16 bits.
Result ParameterBlockLoad(MainUnit& unit, uint32_t number, ByteVector& block) {
  block.resize(UINT16_MAX);
  uint32_t size = 0;
  ZT_TRY(unit.ParameterBlockReadExec(0, number, size, block.data()));
  block.resize(size);
  return Success;
}

Result RefreshRead(MainUnit& unit, ByteView header, uint32_t ordinal, LinkRefresh& refresh) {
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

}  // namespace

Result MainUnit::NetworkTest(uint32_t channel, uint32_t mode, int32_t station, uint32_t subMode) {
  ZT_TRY(ChannelCheck(channel));
  Route address;
  ZT_TRY(NetworkEnableCheck(channel, address.NetworkNumber, address.StationNumber));
  ByteVector header;
  ZT_TRY(ParameterBlockLoad(*this, NetworkParameterBlock, header));
  uint32_t ordinal = 0;
  ZT_TRY(ChannelOrdinalGet(*this, channel, ordinal));
  LinkPlace place{.Module = std::string("J").append(std::to_string(address.NetworkNumber)).append("\\")};
  ZT_TRY(RefreshRead(*this, header, ordinal, place.Refresh.emplace()));

  LinkTest test;
  ZT_TRY(test.Make(mode, station, subMode, station::LastGroup));
  return test.Run(*this, place);
}

}  // namespace ztunit

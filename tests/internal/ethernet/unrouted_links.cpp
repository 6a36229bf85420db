// The forms of the Ethernet links that every route replaces.
#include "routes/links/ether_cpu_port.h"
#include "routes/links/ether_vny.h"
#include "support/ethernet_test.h"

namespace ztunit::test {
namespace {

template <class Class>
ZtUnit* Make(ZTCpuModuleProxy* cpu, ZTHeaderModuleProxy* header, ZTPortModuleProxy* port) {
  return new Class(Proxies{cpu, header, port});
}

using UnroutedLinks = EthernetTest;
constexpr Link CompatEthernet{.Over = Medium::Ethernet, .Compat = true};

TEST_F(UnroutedLinks, AVSeriesStationsPortAcceptsItsOwnModels) {
  const struct {
    uint16_t Model;
    uint32_t TargetType;
    Result Expected;
  } cases[] = {{0x0040, 99, Success},
               {0x0040, 101, UNIT_E_CPU_MISMATCH},
               {0x0266, 117, Success},
               {0xE340, 0, Success},
               {0x0400, 0, UNIT_E_CPU_MISMATCH}};
  for (const auto& row : cases) {
    Plc().Identity.ModelCode = row.Model;
    Parameter.TargetType = row.TargetType;
    Create(Make<ZTCommunicationUNITEtherPlcVnHKToVn>, Link{});
    EXPECT_EQ(Open(Unit, &Parameter), row.Expected) << row.Model;
  }
}

TEST_F(UnroutedLinks, AModuleBeforeAVnYControllerAcknowledgesAndReleasesThePassword) {
  Parameter.ConnectionType = PerExchange;
  Start(Make<ZTCommunicationUNITEtherVEU1VnToVnY>, CompatEthernet);
  Station().ReplyFlags = 0x41;
  At(1).EndCode(0xE201);
  EXPECT_EQ(Read(), Success);
  EXPECT_EQ(Steps(),
            "Connect DataSend DataReceive RemotePasswordRelease Disconnect "
            "Connect DataSend DataReceive DataSend Disconnect");

  Expect("04 01 | ...").Times(2).EndCode(0xC201);
  EXPECT_EQ(Read(), CompatEnd(0xC201));

  Parameter.StationNumber = 1;
  EXPECT_EQ(Open(Unit, &Parameter), UNIT_E_STATION);
  EXPECT_EQ(Close(Unit), Success);
}

TEST_F(UnroutedLinks, TheDirectRawExchangeOfTheCompatibleLayerBroadcasts) {
  Start("EtherDirectPlcTnToVnY");
  auto& unit = static_cast<ZTCommunicationUNITEtherDirectPlcTnToVnY&>(*Unit);
  const std::pair<const char*, Result> cases[] = {
      {"d7 01 00 34 12", Success}, {"d7 81 00 ff ff", UNIT_E_REPLY_INVALID}, {"d7 01", UNIT_E_REPLY_INVALID}};
  for (const auto& [reply, expected] : cases) {
    Port().AnswerWith({reply});
    ReplyLength = 2;
    EXPECT_EQ(unit.EtherDirectExchange({5, ReplyLength, &Word, ethernet::RawMode::Prefixed}), expected);
    EXPECT_EQ(Word, 0x1234);
    EXPECT_EQ(Steps(), "BroadCastConnect EnableBroadCast BroadCastDataSend BroadCastDataReceive BroadCastDisconnect");
  }
}

}  // namespace
}  // namespace ztunit::test

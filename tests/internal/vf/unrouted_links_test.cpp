// The two links at a V-series station, which no factory creates.
#include "routes/links/vf.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

template <class Route>
ZtUnit* Factory(ZTCpuModuleProxy* cpu, ZTHeaderModuleProxy* header, ZTPortModuleProxy* port) {
  return new Route(Proxies{cpu, header, port});
}

using UnroutedVFLinks = UnitTest;
constexpr standin::Link SerialVF{.Over = standin::Medium::Serial, .AccessFooter = true};

TEST_F(UnroutedVFLinks, TheTargetTypeChoosesTheStationsAndOnlyAVFControllerSeesTheFlags) {
  const std::tuple<uint32_t, uint16_t, const char*> rows[] = {
      {19, 0x0041, "00 ..."}, {19, 0x0230, nullptr}, {40, 0x0230, "c0 ..."}, {40, 0x0041, nullptr},
      {99, 0x0040, nullptr},  {0, 0x0230, "c0 ..."}, {0, 0x0160, nullptr},
  };
  for (const auto& [type, code, footer] : rows) {
    Reset();
    Parameter.TargetType = type;
    Plc().Identity.ModelCode = code;
    Create(Factory<ZTCommunicationUNITSerialPlcVF>, SerialVF);
    EXPECT_EQ(Open(Unit, &Parameter), footer ? Success : UNIT_E_CPU_MISMATCH) << type << " " << code;
    if (footer) {
      EXPECT_EQ(Commands().at(0).AccessFooter, Like(footer));
    }
  }
}

TEST_F(UnroutedVFLinks, TheModuleLinkNeverIdentifiesItself) {
  Create(Factory<ZTCommunicationUNITSerialVSU1VnToVF>, SerialVF);
  Station().LinkStatus = 0xB040;
  ASSERT_EQ(Open(Unit, &Parameter), Success);
  At(1).EndCode(0x4245);
  At(2).EndCode(0x4006);
  EXPECT_EQ(ROMMarking(Unit), MainEnd(0x4006));
  EXPECT_EQ(SentCodes(), "11 27, 11 27");
}

}  // namespace
}  // namespace ztunit::test

#include "protocol/main/session/session.h"

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using SessionTarget = UnitTest;

TEST_F(SessionTarget, TheFramingFollowsAnotherCpuButTheRouteDoesNot) {
  Plc().Identity.Encrypts = true;
  Start();
  MainUnit& unit = *static_cast<MainUnit*>(Unit);
  const auto twoCpus = [&] { At(1).Reply("02 00 00*10"); };

  twoCpus();
  EXPECT_EQ(SessionTargetSwitch(unit, 0x3E2), UNIT_E_TARGET);
  twoCpus();
  Expect("01 62").To(0, 255, 0x3E1).EndCode(0x4002);
  EXPECT_EQ(SessionTargetSwitch(unit, 0x3E1), Success);

  Forget();
  EXPECT_EQ(SessionTargetSwitch(unit, 0x3FF), Success);
  Expect("11 31 ...").To(0, 255, 0x3FF);
  EXPECT_EQ(UserAuthenticationLogout(Unit, 0), Success);
  const std::vector<standin::Command> commands = Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_FALSE(commands[0].Encrypted);
}

}  // namespace
}  // namespace ztunit::test

// The controller may have more at a read than it had at the size query, for which the host has made its buffer.
#include <functional>

#include "files_test.h"
#include "support/calls/calls.h"

namespace ztunit::test {
namespace {

using SizeQuery = FilesTest;
using SizedRead = std::function<Result(uint32_t* size, void* buffer)>;

TEST_F(SizeQuery, AReadDeliversNoMoreThanItsQueryHasAnswered) {
  const auto file = [&](const char* name, ByteVector data, uint16_t drive = 0) {
    return [=, this] { Drives().Put(drive, name, data); };
  };
  const auto program = file("MAIN.VPG", standin::ProgramImage(SomeBytes(4 * 700)));
  const struct {
    std::vector<const char*> Routes;
    SizedRead Read;
    std::function<void()> Grow;
  } cases[] = {
      {{CompatRoute, MainRoute, TnRoute},
       [&](auto... out) { return DeviceCommentRead(Unit, 0, "MAIN", out...); },
       file("MAIN.VCD", SomeBytes(500))},
      {{MainRoute},
       [&](auto... out) { return CommonHeaderRead(Unit, 0, "MAIN", FILE_TYPE_VCD, out...); },
       file("MAIN.VCD", Hex("80 00 00*200"))},
      {{CompatRoute, MainRoute, TnRoute},
       [&](auto... out) { return ProgramRead(Unit, 0, "MAIN", out..., 0, -1); },
       program},
      {{CompatRoute, MainRoute}, [&](auto... out) { return ProgramRead(Unit, 0, "MAIN", out..., 10, -1); }, program},
      {{CompatRoute, MainRoute},
       [&](auto... out) { return SfcTraceDataRead(Unit, 2, "MAIN", out...); },
       file("MAIN.VTR", Hex("02 00 00 02 00*600"), 2)},
      {{CompatRoute, MainRoute},
       [&](auto... out) { return ParameterBlockRead(Unit, 0, 0x2000, out...); },
       [&] { On("02 0a ...").Reply(Station().Serves.Compat ? "00 00 00*4 20 00" : "00*4 20 00"); }},
      {{MainRoute}, [&](auto... out) { return ProgramListDataRead(Unit, out...); }, [&] { ++Plc().Tables[9][12]; }},
      {{MainRoute},
       [&](auto... out) { return BreakdownHistoryRead(Unit, 0, "", out...); },
       [&] { Plc().Tables[21][9] += 2; }},
  };
  for (const auto& c : cases) {
    for (const char* route : c.Routes) {
      SCOPED_TRACE(std::string(route) + " case " + std::to_string(&c - cases));
      Reset();
      Furnish(Plc());
      Start(route);
      uint32_t size = 0;
      ASSERT_EQ(c.Read(&size, nullptr), Success);
      ByteVector buffer(size);
      c.Grow();
      EXPECT_EQ(c.Read(&size, buffer.data()), UNIT_E_SIZE);
      EXPECT_GT(size, buffer.size());
      EXPECT_TRUE(Drives().Idle());
      buffer.resize(size);
      EXPECT_EQ(c.Read(&size, buffer.data()), Success);
    }
  }
}

TEST_F(SizeQuery, BindsOnlyTheSameReadAndOnlyUntilTheNextRequest) {
  Drives().Put(0, "SHORT.VCD", SomeBytes(10));
  Drives().Put(0, "LONG.VCD", SomeBytes(100));
  Start(MainRoute);
  ByteVector ample(200);
  uint32_t size = 0;
  EXPECT_EQ(DeviceCommentRead(Unit, 0, "SHORT", &size, nullptr), Success);
  EXPECT_EQ(DeviceCommentRead(Unit, 0, "LONG", &size, ample.data()), Success);

  EXPECT_EQ(DeviceCommentRead(Unit, 0, "SHORT", &size, nullptr), Success);
  EXPECT_EQ(Write(0, "SHORT", FILE_TYPE_VCD, ample), Success);
  EXPECT_EQ(DeviceCommentRead(Unit, 0, "SHORT", &size, ample.data()), Success);
  EXPECT_EQ(size, ample.size());
}

}  // namespace
}  // namespace ztunit::test

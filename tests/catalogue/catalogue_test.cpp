// The fuzzer and the sweeps are only as good as the catalogue: a call that is refused at once tries nothing.
#include <set>

#include "support/calls/calls.h"
#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using Catalogue = UnitTest;

TEST_F(Catalogue, NamesEveryOperation) {
  std::set<std::string_view> missing = {
#define ZT_OPERATION(Name, count) #Name,
#include "unit/operations.def"
#undef ZT_OPERATION
  };
  for (const Call& call : AllCalls()) missing.erase(call.Operation);
  EXPECT_EQ(missing, std::set<std::string_view>());
}

TEST_F(Catalogue, EveryCallSucceedsOnSomeRoute) {
  const char* const routes[] = {"EtherDirectPlcTn", "EtherPlcTnToVnZ", "EtherPlcTnToVnY",
                                "EtherPlcTnToVn",   "EtherPlcTnToVF",  "EtherPlcTnToVRU1",
                                "EtherPlcTnToVnKR", "EtherVEU1VnToTn", "EtherPlcTnToVnMotion",
                                "SerialPlcTn",      "XnetTn",          "EtherPlcTnToVnGeneralController",
                                "XnetkTn",          "XnetpTn",         "VxsToTn",
                                "EtherHmiTnToVnKR"};
  for (const Call& call : AllCalls()) {
    std::ostringstream refusals;
    const auto succeeds = [&](const char* route) {
      Reset();
      Furnish(Plc());
      Start(route);
      const Result result = call.Run(*this);
      if (result != UNIT_E_NOT_SUPPORTED)
        refusals << "\n  " << route << ' ' << std::hex << result << ": " << SentCodes();
      return result == Success;
    };
    if (call.Served) {
      EXPECT_TRUE(std::ranges::any_of(routes, succeeds)) << call.Operation << refusals.str();
    }
  }
}

}  // namespace
}  // namespace ztunit::test

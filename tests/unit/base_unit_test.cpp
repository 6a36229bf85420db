#include "support/unit_test.h"

namespace ztunit::test {
namespace {

using BaseUnit = UnitTest;

// Returns size, value and progress in that order, so that a test can compare all three at once.
// The read uses EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<uint32_t> StatusOf(ZtUnit* unit) {
  UnitStatus status{};
  EXPECT_EQ(StatusRead(unit, &status), Success);
  return {status.StatusSize, status.StatusValue, status.Progress};
}

TEST_F(BaseUnit, ANewUnitOfAnyRouteIsIdleAndHasTouchedNoModule) {
  for (const std::string_view route : AllRoutes()) {
    SCOPED_TRACE(route);
    Create(route);
    ASSERT_NE(Unit, nullptr);
    EXPECT_EQ(StatusOf(Unit), (std::vector<uint32_t>{12, 0, 0}));
    EXPECT_EQ(SelectStInformationGetXnetK2(Unit, 1, 1, 0, 0), UNIT_E_NOT_SUPPORTED);
    // Taken before Close, so the empty list speaks for the creation, the status read and the
    // unsupported call.
    EXPECT_EQ(Port().Calls.Take(), Lines());
    EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);
    Forget();
  }
  // Deleting a null unit must simply return.
  DeleteUNIT(nullptr);
}

TEST_F(BaseUnit, TheCompatibleLayersOwnOperationsNeverReachALaterController) {
  for (const char* route : {"SerialPlcTnToVn", "EtherPlcTn"}) {
    Reset();
    Start(route);
    uint32_t size = 0;
    EXPECT_EQ(ParameterRead(Unit, 0, 0, &size, nullptr), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(KeywordRegist(Unit, 1, 1, "", 2, "987654"), UNIT_E_NOT_SUPPORTED);
    EXPECT_EQ(SamplingTraceTriggerON(Unit), UNIT_E_NOT_SUPPORTED);
    // Nothing was sent, so the three refusals came from the host's side and not from the
    // controller.
    EXPECT_EQ(Sent(), Lines());
  }
}

TEST_F(BaseUnit, AnExchangeNeedsAnOpenUnitAndAFailedCloseLeavesItOpen) {
  Start();
  uint16_t word = 0;
  int32_t points = 0;
  Port().Calls.Fail("Close", UNIT_E_LINE_CONNECTION);
  EXPECT_EQ(Close(Unit), UNIT_E_LINE_CONNECTION);
  // The read succeeds only if the failed Close left the unit open; the next Close then succeeds,
  // as the injected failure applied once.
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), Success);
  EXPECT_EQ(Close(Unit), Success);
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, &word), UNIT_E_NOT_OPEN);
}

TEST_F(BaseUnit, ProgressCountsRequestsAndACancelStaysUntilItIsWithdrawn) {
  Start();
  Words words(4 * 960);
  int32_t points = 0;
  StatusInitialize(Unit, 7);
  // The 3840 words go out as four requests of 960. While the third is handled two are complete,
  // and 2 of 4 gives 50; the 7 is the value set by StatusInitialize.
  At(3).Run([&] { EXPECT_EQ(StatusOf(Unit), (std::vector<uint32_t>{12, 7, 50})); });
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 4 * 960, &points, words.data()), Success);
  EXPECT_EQ(StatusOf(Unit)[2], 100u);

  EXPECT_EQ(RequestCancel(Unit, 1), Success);
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, words.data()), UNIT_E_CANCELLED);
  // The second read shows that the first did not use up the cancel.
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, words.data()), UNIT_E_CANCELLED);
  EXPECT_EQ(RequestCancel(Unit, 0), Success);
  EXPECT_EQ(DeviceRead(Unit, Name("D0"), 1, &points, words.data()), Success);
}

TEST_F(BaseUnit, ThePortModulesOwnOperationsPassThrough) {
  Create("SerialPlcTn");
  Forget();
  // Both start at 1, so that the zeros checked at the end must have been written by the call.
  uint32_t first = 1, second = 1;
  EXPECT_EQ(ConnectCom(Unit), Success);
  EXPECT_EQ(SetDType(Unit, 4), Success);
  EXPECT_EQ(RetryCountWrite(Unit, 3), Success);
  EXPECT_EQ(PollingReceive(Unit, 9), Success);
  // The port's error must come back unchanged, and the failed call is still recorded in the list
  // below.
  Port().Calls.Fail("DisconnectCom", UNIT_E_LINE_MODEM);
  EXPECT_EQ(DisconnectCom(Unit), UNIT_E_LINE_MODEM);
  EXPECT_EQ(Port().Calls.Take(),
            (Lines{"ConnectCom", "SetDType 4", "RetryCountWrite 3", "PollingReceive 9", "DisconnectCom"}));

  EXPECT_EQ(CommunicationResultRead(Unit, &first, &second), Success);
  EXPECT_EQ(first + second, 0u);
}

TEST_F(BaseUnit, AnOpenThatRunsOutOfMemoryClosesThePortAgain) {
  Create("EtherVEU1VnToTn");
  // Lets 0, 1 and then 2 allocations succeed before one fails, so that Open is interrupted at a
  // different point each time.
  for (uint32_t successes = 0; successes < 3; ++successes) {
    Forget();
    {
      // The inner scope ends the failure before the checks, which may allocate memory themselves.
      const AllocationFailure failure(successes);
      const Result result = Open(Unit, &Parameter);
      EXPECT_EQ(result, UNIT_E_OUT_OF_MEMORY);
    }
    // Exactly one Close per failed Open: the port is neither left open nor closed twice.
    EXPECT_EQ(Port().Calls.Count("Close"), 1u);
    EXPECT_EQ(Close(Unit), UNIT_E_NOT_OPEN);
  }
  EXPECT_EQ(Open(Unit, &Parameter), Success);
  // Opening a unit that is already open must succeed too.
  EXPECT_EQ(Open(Unit, &Parameter), Success) << "and leaks nothing";
  EXPECT_EQ(Parameter.BufferSize, 4224u);
}

}  // namespace
}  // namespace ztunit::test

// Apart from its look at the relays, a system of a pair is sent just what a single controller would be.
#include <map>
#include <set>

#include "pair/pair_test.h"
#include "support/calls/calls.h"

namespace ztunit::test {
namespace {

using Operations = std::set<std::string_view>;

class PairCatalogue : public PairTest {
 protected:
  using ByDestination = std::map<uint16_t, Lines>;

  // The destination is side 976, which is the system that is not connected. A call that fails gives nothing.
  ByDestination Run(const Call& call, std::string_view route, uint16_t separated) {
    Reset();
    Furnish(Plc());
    Plc().Devices.Set("SM1510", {separated, 1, 0, 0, 0, 0, 1});
    Other = Plc();
    Station().Systems[NotConnected] = &Other;
    const bool isPair = route.ends_with("KR");
    if (isPair) Parameter.ModuleIoNumber = 976;
    Start(route);
    if (isPair) RedundantAttributeSet(Unit, 0, 1);
    StatusInitialize(Unit, 0);
    if (call.Run(*this) != Success) return {};
    EXPECT_LE(Progress(), 100u);

    ByDestination sent;
    for (const Command& command : Commands()) {
      if (command.Code != 0x0403) sent[command.To.Io].push_back(command.Text());
    }
    return sent;
  }

  void ExpectAsSingle(const Operations& operations, uint16_t separated, std::initializer_list<uint16_t> destinations) {
    Operations untried = operations;
    for (const Call& call : AllCalls()) {
      if (!operations.contains(call.Operation)) continue;
      SCOPED_TRACE(call.Operation);
      const Lines single = Run(call, "EtherPlcTnToVn", separated)[Connected];
      if (single.empty()) continue;  // a call for another kind of target
      untried.erase(call.Operation);
      ByDestination expected;
      for (const uint16_t destination : destinations) expected[destination] = single;
      EXPECT_EQ(Run(call, "EtherPlcTnToVnKR", separated), expected);
    }
    EXPECT_EQ(untried, Operations());
  }
};

TEST_F(PairCatalogue, AWriteReachesEachSystemOnce) {
  ExpectAsSingle({"BinaryWrite",
                  "BreakdownHistoryClear",
                  "ClockDataWrite",
                  "CommonHeaderWrite",
                  "CpuInitial",
                  "DeviceAllClear",
                  "DeviceRandomWrite",
                  "DeviceWriteBlocks",
                  "DriveArrange",
                  "DriveErase",
                  "FileCopy",
                  "FileFormat",
                  "FileFormat2",
                  "FileInformationChange1",
                  "FileInformationChange2",
                  "FileInformationChange3",
                  "FileInformationChange4",
                  "FilePartsWrite",
                  "KeywordRegist2",
                  "ProgramWrite",
                  "RunFileWrite",
                  "TransmitROM"},
                 0, {Connected, NotConnected});
}

// The systems are separated because some of these calls first write the file that they read.
TEST_F(PairCatalogue, ReadsAndProgramControlReachTheChosenSystem) {
  ExpectAsSingle({"BinaryRead",        "CommonHeaderRead",   "DriveInformationRead",
                  "FileList",          "FilePartsRead",      "FileRead",
                  "FileRead2",         "ParameterBlockRead", "ProgramInformationRead",
                  "ProgramRead",       "ProgramRunSizeRead", "RemoteProgramRun",
                  "RemoteProgramRun2", "RemoteProgramStop",  "SfcActiveBlockRead",
                  "SfcActiveStepRead", "SfcTraceDataRead",   "SfcTraceDataWrite",
                  "TraceDataRead2",    "TraceDataWrite2",    "TraceStatusRead"},
                 1, {NotConnected});
}

TEST_F(PairCatalogue, OfSeparatedSystemsOnlyTheChosenOneIsChanged) {
  ExpectAsSingle({"ProgramBlockRunWrite2", "ProgramBlockRunWriteSignal", "ProgramRandomRunWrite", "ProgramRunWrite",
                  "ProgramRunWriteSignal", "ProgramWrite", "RunFileWrite"},
                 1, {NotConnected});
}

}  // namespace
}  // namespace ztunit::test

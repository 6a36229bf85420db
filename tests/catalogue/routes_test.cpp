// Each of the routes works, and serves what docs/targets.md says.
#include <fstream>
#include <set>
#include <sstream>

#include "support/calls/calls.h"
#include "support/link_test.h"

namespace ztunit::test {
namespace {

using Operations = std::set<std::string, std::less<>>;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<std::string> QuotedNames(const std::string& cell) {
  const std::vector<std::string> parts = Split(cell, '`');
  std::vector<std::string> names;
  for (size_t at = 1; at < parts.size(); at += 2) names.push_back(parts[at]);
  return names;
}

bool EndsLike(std::string_view route, const std::string& pattern) {
  size_t at = 0;
  const std::vector<std::string> parts = Split(pattern, '*');
  for (const std::string& part : parts) {
    at = route.find(part, at);
    if (at == route.npos) return false;
  }
  return pattern.ends_with('*') || route.ends_with(parts.back());
}

struct Documented {
  Operations Served;
  Operations Checked;  // lacking, but checking their arguments first
};

// A row is "| targets | operations |" or "| routes | also, not or checks | operations |".
Documented DocumentedFor(std::string_view route) {
  Documented documented;
  std::ifstream document(ProgramFolder() + "targets.md");
  for (std::string line; std::getline(document, line);) {
    if (!line.starts_with('|')) continue;
    const std::vector<std::string> cells = Split(line.substr(0, line.rfind('|')), '|');
    const bool named = std::ranges::any_of(QuotedNames(cells[1]), [&](auto& name) { return EndsLike(route, name); });
    if (named == cells[1].starts_with(" all")) continue;
    for (const std::string& operation : QuotedNames(cells.back())) {
      documented.Served.erase(operation);
      documented.Checked.erase(operation);
      if (cells[2] == " checks ") {
        documented.Checked.insert(operation);
      } else if (cells[2] != " not ") {
        documented.Served.insert(operation);
      }
    }
  }
  return documented;
}

// A wrong argument for each operation that the document marks `checks`, and what a route that checks it answers.
struct WrongCall {
  std::string_view Operation;
  Result Answer;
  Result (*Run)(ZtUnit* unit);
};

const WrongCall WrongCalls[] = {
    {"CCLinkMessageTransmitExecuteRequest", UNIT_E_MODULE_NUMBER,
     [](ZtUnit* unit) { return CCLinkMessageTransmitExecuteRequest(unit, 512, 1, 1, 0, nullptr); }},
    {"CCLinkMessageTransmitSendReceive", UNIT_E_MODULE_NUMBER,
     [](ZtUnit* unit) {
       uint16_t words[5]{};
       std::array<uint8_t, ZT_CCLINK_MESSAGE_SIZE> reply{};
       return CCLinkMessageTransmitSendReceive(unit, 512, 1, 1, 0, nullptr, &words[0], &words[1], &words[2], &words[3],
                                               &words[4], reply.data());
     }},
    {"CCLinkMessageTransmitResultRead", UNIT_E_MODULE_NUMBER,
     [](ZtUnit* unit) {
       uint16_t words[5]{};
       std::array<uint8_t, ZT_CCLINK_MESSAGE_SIZE> reply{};
       return CCLinkMessageTransmitResultRead(unit, 512, 1, 1, &words[0], &words[1], &words[2], &words[3], &words[4],
                                              reply.data());
     }},
    {"DeviceRandomRead192", UNIT_E_SIZE,
     [](ZtUnit* unit) {
       const std::vector<ZtString> names(193, ZtString{"D0"});
       uint32_t status1 = 0, status2 = 0;
       std::vector<uint16_t> values(2 * 193);
       return DeviceRandomRead192(unit, names.data(), 193, 0, &status1, &status2, values.data());
     }},
};

class EveryRoute : public LinkTest {
 protected:
  // With the settings under which its link passes the most.
  void StartWide(std::string_view route) {
    Reset();
    Furnish(Plc());
    if (route.starts_with("SerialYHmi")) Parameter.TargetType = 0x21;
    if (route.starts_with("EtherVEU1") || route.starts_with("EtherWEU2")) Parameter.ConnectionType = 8;
    Start(route);
  }

  // Motion and general controllers have no devices, only the host's own messages.
  void ExpectAnExchange(std::string_view route, uint16_t value) {
    if (route.ends_with("Motion") || route.ends_with("GeneralController")) {
      SetRequestType(Unit, 0x0E, 0x01);
      Expect("0e 01 | aa 10").Reply(Le16(value));
      EXPECT_EQ(Relay(route.ends_with("Motion") ? MotionDataSendReceive : GeneralControllerDataSendReceive, "aa 10", 8),
                Success);
      EXPECT_EQ(Received, Like(Le16(value)));
    } else {
      Plc().Devices.Set("D0", {value});
      EXPECT_EQ(Read(), Success);
      EXPECT_EQ(Word, value);
    }
  }

  // The first call of the catalogue for the operation.
  Result Run(std::string_view operation) {
    for (const Call& call : AllCalls()) {
      if (call.Operation == operation) return call.Run(*this);
    }
    ADD_FAILURE() << operation << " is not in the catalogue";
    return Success;
  }
};

TEST_F(EveryRoute, OpensExchangesAndClosesTwice) {
  for (const std::string_view route : AllRoutes()) {
    SCOPED_TRACE(route);
    Reset();
    Create(route);
    for (const uint16_t value : {0x1234, 0x5610}) {
      ASSERT_EQ(Connected(), Success);
      ExpectAnExchange(route, value);
      EXPECT_EQ(Close(Unit), Success);
    }
    EXPECT_EQ(TakeFaults(), Lines());
  }
}

TEST_F(EveryRoute, RefusesWhatTheDocumentDoesNotGiveItWithoutTouchingThePort) {
  for (const std::string_view route : AllRoutes()) {
    const Operations served = DocumentedFor(route).Served;
    StartWide(route);
    for (const Call& call : AllCalls()) {
      if (served.contains(call.Operation)) continue;
      EXPECT_EQ(call.Run(*this), UNIT_E_NOT_SUPPORTED) << route << ' ' << call.Operation;
      if (Steps().empty()) continue;
      EXPECT_TRUE(call.Prepares) << route << ' ' << call.Operation << " touches the port";
      StartWide(route);
    }
  }
}

// Most operations show on a closed unit that they are there, which is much quicker.
TEST_F(EveryRoute, ServesWhatTheDocumentGivesIt) {
  for (const std::string_view route : AllRoutes()) {
    Operations unseen = DocumentedFor(route).Served;
    for (const bool opened : {false, true}) {
      Reset();
      for (const Call& call : AllCalls()) {
        const auto operation = unseen.find(call.Operation);
        if (operation == unseen.end()) continue;
        opened ? StartWide(route) : Create(route);
        if (call.Run(*this) != UNIT_E_NOT_SUPPORTED) unseen.erase(operation);
      }
    }
    EXPECT_EQ(unseen, Operations()) << route;
    TakeFaults();  // the raw calls repeat whatever frame came last
  }
}

// Served or not, what checks an argument answers a wrong one alike; what lacks the operation outright does not look.
TEST_F(EveryRoute, ChecksTheArgumentsWhereTheDocumentSaysSo) {
  for (const std::string_view route : AllRoutes()) {
    const Documented documented = DocumentedFor(route);
    StartWide(route);
    for (const WrongCall& call : WrongCalls) {
      const bool checks = documented.Served.contains(call.Operation) || documented.Checked.contains(call.Operation);
      EXPECT_EQ(call.Run(Unit), checks ? call.Answer : UNIT_E_NOT_SUPPORTED) << route << ' ' << call.Operation;
    }
    EXPECT_EQ(Steps(), "") << route;
  }
}

// Each finisher of each link: a header or footer that the HEADER module refuses, or cannot write for want of the entry,
// leaves a frame that must not go out. The host gets the module's answer at once, not the time-out of a frame that
// nobody reads, nor a footer of the request before.
TEST_F(EveryRoute, SendsNothingWhereTheHeaderModuleWritesNoHeaderOrFooter) {
  const struct {
    std::string_view Route;
    std::string_view Operation;
    const char* Entry;
    std::string_view Ahead = "";  // the commands that go out before the frame that the entry does not finish
  } cases[] = {
      {"EtherPlcTn", "DeviceRead", "HeaderMake"},
      {"EtherDirectPlcTn", "DeviceRead", "HeaderMake"},
      {"EtherVEU1VnToTn", "DeviceRead", "HeaderMake"},
      {"EtherPlcTnToVnY", "DeviceRead", "HeaderMake"},
      {"EtherDirectPlcTnToVnY", "DeviceRead", "HeaderMake"},
      {"EtherHmiTn", "DeviceRead", "HeaderMake"},
      {"SerialYHmiTn", "DeviceRead", "HeaderMake"},
      {"SerialPlcTn", "DeviceRead", "HeaderMake"},
      {"SerialTSU1Tn", "DeviceRead", "HeaderMake"},
      {"UsbPlcTn", "DeviceRead", "HeaderMake"},
      {"XnetTn", "DeviceRead", "HeaderMake"},
      {"VxsToTn", "DeviceRead", "HeaderMake"},
      {"SerialPlcTnToVF", "DeviceRead", "HeaderMake"},
      {"EtherPlcTnToVF", "DeviceRead", "HeaderMake"},

      {"EtherHmiTn", "DeviceRead", "FooterMake"},
      {"SerialYHmiTn", "DeviceRead", "FooterMake"},
      {"SerialPlcTn", "DeviceRead", "FooterMake"},
      {"SerialTSU1Tn", "DeviceRead", "FooterMake"},
      {"UsbPlcTn", "DeviceRead", "FooterMake"},
      {"XnetTn", "ClearErrorCountXnetK", "FooterMake", "04 01"},
      {"EtherVEU1VnToTn", "SLMPDataSendReceive", "FooterMake"},

      {"EtherPlcTnToVF", "DeviceRead", "APFooterMake"},
      {"EtherDirectPlcTnToVF", "DeviceRead", "APFooterMake"},
      {"SerialPlcTnToVF", "DeviceRead", "APFooterMake"},
      {"SerialTSU1TnToVF", "DeviceRead", "APFooterMake"},
      {"SerialYHmiTnToVF", "DeviceRead", "APFooterMake"},
      {"UsbPlcTnToVF", "DeviceRead", "APFooterMake"},

      {"EtherPlcTn", "LoopTest", "HeaderMakeNetworkTest", "04 01"},
      {"EtherPlcTnToVnY", "LoopTest", "HeaderMakeNetworkTest", "04 01"},
      {"SerialPlcTn", "LoopTest", "HeaderMakeNetworkTest", "04 01"},
      {"VxsToTn", "LoopTest", "HeaderMakeNetworkTest", "04 01"},
      {"EtherVEU1VnToTn", "AccessProcedureExecuteCCLink", "HeaderMakeCCLink"},
      {"SerialPlcTn", "AccessProcedureExecuteCCLink", "HeaderMakeCCLink"},
      {"XnetTn", "AccessProcedureExecuteCCLink", "HeaderMakeCCLink"},
      {"EtherVEU1VnToTn", "EtherPutoutErr", "HeaderMakeEthernetTest"},
      {"SerialPlcTn", "EtherPutoutErr", "HeaderMakeEthernetTest"},
      {"VxsToTn", "EtherPutoutErr", "HeaderMakeEthernetTest"},
      {"EtherVEU1VnToTn", "ClearErrorCountXnetK", "HeaderMakeNetworkTestXnetK", "04 01"},
      {"SerialPlcTn", "ClearErrorCountXnetK", "HeaderMakeNetworkTestXnetK", "04 01"},
      {"XnetTn", "ClearErrorCountXnetK", "HeaderMakeNetworkTestXnetK", "04 01"},
      {"EtherPlcTn", "IPCommunicationTest", "HeaderMakeNetworkTestXnetKEx"},
      {"SerialPlcTn", "IPCommunicationTest", "HeaderMakeNetworkTestXnetKEx"},
      {"EtherPlcTn", "SLMPDataSendReceive", "HeaderMakeXnetKForSLMP"},
      {"EtherVEU1VnToTn", "SLMPDataSendReceive", "HeaderMakeXnetKForSLMP"},
      {"SerialPlcTn", "SLMPDataSendReceive", "HeaderMakeXnetKForSLMP"},
      {"EtherPlcTnToVnGeneralController", "GeneralControllerDataSendReceive2", "HeaderMakeGeneral"},
      {"SerialPlcTnToVnGeneralController", "GeneralControllerDataSendReceive2", "HeaderMakeGeneral"},
      {"EtherPlcTn", "GeneralControllerDataSendReceive", "HeaderMake"},
      {"EtherVEU1VnToTn", "GeneralControllerDataSendReceive", "HeaderMake"},
      {"SerialPlcTn", "GeneralControllerDataSendReceive", "HeaderMake"},
      {"UsbPlcTn", "GeneralControllerDataSendReceive", "HeaderMake"},
      {"EtherPlcTnToVnMotion", "MotionDataSendReceive", "HeaderMake"},
      {"SerialPlcTnToVnMotion", "MotionDataSendReceive", "HeaderMake"},
      {"UsbPlcTnToVnMotion", "MotionDataSendReceive", "HeaderMake"},
      {"EtherPlcTn", "SpecialUnitDataSendReceive", "HeaderMake"},
      {"SerialPlcTn", "SpecialUnitDataSendReceive", "HeaderMake"},
  };
  for (const auto& row : cases) {
    for (const Result refusal : {Result{0x01804321}, UNIT_E_ENTRY_MISSING}) {
      SCOPED_TRACE(testing::Message() << row.Route << ' ' << row.Operation << ' ' << row.Entry << ' ' << refusal);
      StartWide(row.Route);
      Header().Calls.FailAlways(row.Entry, refusal);
      EXPECT_EQ(Run(row.Operation), refusal);
      EXPECT_EQ(SentCodes(), row.Ahead);
      const size_t ahead = row.Ahead.empty() ? 0 : std::ranges::count(row.Ahead, ',') + 1;
      EXPECT_EQ(Port().Calls.Count("DataSend"), ahead);
    }
  }

  // A relaying device is asked for its model with a header of its own.
  for (const char* route : {"EtherHmiTn", "SerialYHmiTn"}) {
    SCOPED_TRACE(route);
    Reset();
    Create(route);
    Header().Calls.FailAlways("HmiHeaderMake", UNIT_E_ENTRY_MISSING);
    EXPECT_EQ(Open(Unit, &Parameter), UNIT_E_ENTRY_MISSING);
    EXPECT_EQ(Sent(), Lines());
  }
}

}  // namespace
}  // namespace ztunit::test

#pragma once

#include <string_view>
#include <vector>

#include "standins/common/hex.h"
#include "standins/common/keys.h"
#include "standins/cpu/cpu_standin.h"
#include "standins/header/header_standin.h"
#include "standins/port/port_standin.h"
#include "support/fake_clock.h"
#include "support/test_registry.h"
#include "ztunit/ztunit.h"

namespace ztunit::test {

using standin::Answer, standin::Command, standin::Destination, standin::Fields, standin::Refusal, standin::Rule;
using standin::Hex, standin::Le16, standin::Le32, standin::ToHex;
using standin::Lines, standin::Link, standin::Medium, standin::Words, standin::WorkTables;

// A route is named like its factory without "CommunicationUNIT": "EtherPlcTn".
std::vector<std::string_view> AllRoutes();
Link LinkOf(std::string_view route);

// A host with its stand-in modules loaded, the keys installed and the clock faked. One at a time.
class Rig {
 public:
  static constexpr const char* KeysKey = "SOFTWARE\\ORVANTIC\\KorvenZentraq\\Communication\\Keys";
  static constexpr const char* VersionKey = "SOFTWARE\\ORVANTIC\\KorvenZentraq\\CurrentVersion";

  Rig();
  ~Rig();
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // Replaces `Unit` by a new, closed one and tells the stand-ins its link. The controller stays as it is.
  void Create(std::string_view route);
  void Create(ZtFactory* factory, Link link);
  // Open, Connect and OpenInitial (where the route serves them); then forgets the calls and commands that they made.
  Result Connected();
  // No unit, and fresh modules, controller and `Parameter`: for the next row of a table.
  void Reset();

  standin::CpuStandin& Cpu() const { return *static_cast<standin::CpuStandin*>(CpuProxy.ModuleObject); }
  standin::HeaderStandin& Header() const { return *static_cast<standin::HeaderStandin*>(HeaderProxy.ModuleObject); }
  standin::PortStandin& Port() const { return *static_cast<standin::PortStandin*>(PortProxy.ModuleObject); }
  standin::Station& Station() const { return Port().Peer; }
  standin::Controller& Plc() const { return Station().Plc; }

  // See standin::Script.
  Rule& Expect(std::string pattern) const { return Station().Expect(std::move(pattern)); }
  Rule& On(std::string pattern) const { return Station().On(std::move(pattern)); }
  Rule& At(uint32_t n) const { return Station().At(n); }
  // The host cancels while the n-th command from now is under way.
  void CancelAt(uint32_t n);

  // The commands since the last call of one of these three: whole, as texts, or as "18 27, 18 28, 18 2a".
  std::vector<Command> Commands() const;
  Lines Sent() const;
  std::string SentCodes() const;
  // Forgets the commands, the modules' calls and the sleeps so far.
  void Forget();

  // The station's, including those from before a Reset.
  Lines TakeFaults();

  TestRegistry Registry;
  FakeClock Clock;
  ZTCpuModuleProxy CpuProxy{};
  ZTHeaderModuleProxy HeaderProxy{};
  ZTPortModuleProxy PortProxy{};
  // The connected station's CPU, connection type 1, 115,200 baud, a time-out of 5,000 ms.
  OpenParameter Parameter{};
  OpenInitialRecord InitialRecord{};
  ZtUnit* Unit = nullptr;

 private:
  void Load();
  void Unload();

  Lines faults_;
};

}  // namespace ztunit::test

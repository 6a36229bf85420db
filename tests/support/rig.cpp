#include "support/rig.h"

#include <stdexcept>
#include <utility>

#include "standins/common/settings.h"
#include "support/test_system.h"

namespace ztunit::test {
namespace {

struct Route {
  std::string_view Name;
  ZtFactory* Factory;
};

const Route Routes[] = {
#define ROUTE(Name) {#Name, CommunicationUNIT##Name},
#include "support/routes.def"
#undef ROUTE
};

ZtFactory* FactoryOf(std::string_view name) {
  for (const Route& route : Routes) {
    if (route.Name == name) return route.Factory;
  }
  throw std::invalid_argument("no route is named " + std::string(name));
}

Medium MediumOf(std::string_view route) {
  if (route.starts_with("EtherHmi")) return Medium::HmiEthernet;
  if (route.starts_with("Ether")) return Medium::Ethernet;
  if (route.starts_with("Serial")) return Medium::Serial;
  return route.starts_with("Usb") ? Medium::Usb : Medium::Board;
}

Result UnlessUnserved(Result result) { return result == UNIT_E_NOT_SUPPORTED ? Success : result; }

}  // namespace

std::vector<std::string_view> AllRoutes() {
  std::vector<std::string_view> names;
  for (const Route& route : Routes) names.push_back(route.Name);
  return names;
}

Link LinkOf(std::string_view route) {
  return {.Over = MediumOf(route),
          .Compat = route.ends_with("VnY"),
          .AccessFooter = route.ends_with("VF"),
          .CompatHead = route == "SerialYHmiTnToVRU1"};
}

Rig::Rig() {
  for (const auto& [key, name, text, bytes] : standin::Settings(ProgramFolder())) {
    text.empty() ? Registry.SetBinary(key, name, bytes) : Registry.SetText(key, name, text);
  }
  Load();
}

Rig::~Rig() { Unload(); }

void Rig::Load() {
  const std::string folder = ProgramFolder() + "Communication\\";
  if (CpuModuleLoad(&CpuProxy, folder.c_str(), 1, 1, 1) || HeaderModuleLoad(&HeaderProxy, folder.c_str(), 1, 1, 1) ||
      PortModuleLoad(&PortProxy, folder.c_str(), 1)) {
    throw std::runtime_error("the stand-in modules do not load from " + folder);
  }
  Cpu().Calls.Enabled = Header().Calls.Enabled = Port().Calls.Enabled = Station().Logging = true;
  Port().Wait = [this](uint32_t milliseconds) { Clock.Advance(milliseconds); };
  Parameter = {.StationNumber = 0xFF,
               .ModuleIoNumber = 0x3FF,
               .ConnectionType = 1,
               .BaudRate = 115'200,
               .HostName = "192.168.3.39",
               .TimeOut = 5'000,
               .CpuIoNumber = 0x3FF};
}

void Rig::Unload() {
  DeleteUNIT(std::exchange(Unit, nullptr));
  PortModuleUnload(&PortProxy);
  HeaderModuleUnload(&HeaderProxy);
  CpuModuleUnload(&CpuProxy);
}

void Rig::Create(std::string_view route) {
  constexpr uint16_t HmiStatus = 0xE340, SerialModuleStatus = 0xB040;
  Create(FactoryOf(route), LinkOf(route));
  if (route.find("Hmi") != route.npos) Station().LinkStatus = HmiStatus;
  if (route.find("SU1") != route.npos) Station().LinkStatus = SerialModuleStatus;
  // OpenInitial does not take a compatible end code for a station that lacks the identity read.
  if (LinkOf(route).CompatHead) On("01 62 ...").Reply("00*6");
}

void Rig::Create(ZtFactory* factory, Link link) {
  DeleteUNIT(Unit);
  Unit = factory(&CpuProxy, &HeaderProxy, &PortProxy);
  Header().Serves = Station().Serves = link;
  Station().LinkStatus.reset();
}

Result Rig::Connected() {
  ZT_TRY(Open(Unit, &Parameter));
  ZT_TRY(UnlessUnserved(Connect(Unit)));
  ZT_TRY(UnlessUnserved(OpenInitial(Unit, &InitialRecord, ZtOpenInitialFull)));
  Forget();
  return Success;
}

// The old modules go only when the new ones are there, so their libraries stay loaded. A Windows program aborts after a
// few hundred rounds of loading them anew.
void Rig::Reset() {
  faults_ = TakeFaults();
  DeleteUNIT(std::exchange(Unit, nullptr));
  auto cpu = std::exchange(CpuProxy, {});
  auto header = std::exchange(HeaderProxy, {});
  auto port = std::exchange(PortProxy, {});
  Load();
  PortModuleUnload(&port);
  HeaderModuleUnload(&header);
  CpuModuleUnload(&cpu);
  Forget();
}

void Rig::CancelAt(uint32_t n) {
  At(n).Run([this] { RequestCancel(Unit, 1); });
}

std::vector<Command> Rig::Commands() const { return std::exchange(Station().Commands, {}); }

Lines Rig::Sent() const {
  Lines texts;
  for (const Command& command : Commands()) texts.push_back(command.Text());
  return texts;
}

std::string Rig::SentCodes() const {
  std::string codes;
  for (const std::string& text : Sent()) codes.append(codes.empty() ? "" : ", ").append(text, 0, 5);
  return codes;
}

void Rig::Forget() {
  Commands();
  for (standin::CallLog* calls : {&Cpu().Calls, &Header().Calls, &Port().Calls}) calls->Take();
  Clock.Sleeps.clear();
}

Lines Rig::TakeFaults() {
  Lines faults = std::exchange(faults_, {});
  if (!PortProxy.ModuleObject) return faults;
  for (std::string& fault : Station().TakeFaults()) faults.push_back(std::move(fault));
  return faults;
}

}  // namespace ztunit::test

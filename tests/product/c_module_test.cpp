// The PORT module in C, built on its own and loaded through the loader, serves the DLL's CPU search in the order that
// docs/siblings.md gives, and bears the calls that it names.
#include <gtest/gtest.h>
#include <windows.h>

#include "standins/common/settings.h"
#include "support/test_registry.h"
#include "support/test_system.h"
#include "ztunit/ztunit.h"

namespace ztunit::test {
namespace {

void Forget(const char* calls) { *const_cast<char*>(calls) = '\0'; }

TEST(ModuleInC, ServesTheSearchAndBearsAFailedOpen) {
  TestRegistry registry;
  for (const auto& [key, name, text, bytes] : standin::Settings(ProgramFolder())) {
    text.empty() ? registry.SetBinary(key, name, bytes) : registry.SetText(key, name, text);
  }
  const std::string portKey = R"(SOFTWARE\ORVANTIC\KorvenZentraq\Communication\PORT\0009)";
  registry.SetText(portKey, "DLL NAME", "SiblingPort.dll");
  registry.SetText(portKey, "Class NAME", "CreatePORT");

  const std::string folder = ProgramFolder() + "Communication\\";
  ZTCpuModuleProxy cpu{};
  ZTHeaderModuleProxy header{};
  ZTPortModuleProxy port{};
  ASSERT_EQ(CpuModuleLoad(&cpu, folder.c_str(), 1, 1, 1), 0u);
  ASSERT_EQ(HeaderModuleLoad(&header, folder.c_str(), 1, 1, 1), 0u);
  ASSERT_EQ(PortModuleLoad(&port, folder.c_str(), 9), 0u);
  // Keeps the module's object readable after its unloading.
  const HMODULE kept = LoadLibraryA((folder + "SiblingPort.dll").c_str());
  ASSERT_NE(kept, nullptr);
  const char* const calls = static_cast<const char*>(port.ModuleObject);

  ZtUnit* unit = CommunicationUNITEtherPlcTn(&cpu, &header, &port);
  OpenParameter route{
      .StationNumber = 255, .ModuleIoNumber = 0x3FF, .ConnectionType = 1, .HostName = "192.168.3.39", .TimeOut = 5000};
  uint32_t count = 7;
  CpuSearchEntry* entries = nullptr;
  // Nobody answers it.
  EXPECT_EQ(CpuListSearchOnEther(unit, &route, 20, &count, &entries), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(entries, nullptr);
  EXPECT_STREQ(calls,
               "Open SetRemotePassowrdCheckExecute BroadCastConnect GetOwnIPAddress EnableBroadCast BroadCastDataSend "
               "TimeOutChange BroadCastDataReceive BroadCastDisconnect SetRemotePassowrdCheckExecute Close ");

  // A failed Open closes the module; a host that goes on as the README does sends Disconnect and Close after it, and
  // the unloader closes it once more.
  Forget(calls);
  EXPECT_EQ(Open(unit, &route), UNIT_E_LINE_TIMEOUT);
  EXPECT_EQ(Disconnect(unit), 0u);
  EXPECT_EQ(Close(unit), UNIT_E_NOT_OPEN);
  DeleteUNIT(unit);
  PortModuleUnload(&port);
  HeaderModuleUnload(&header);
  CpuModuleUnload(&cpu);
  EXPECT_STREQ(
      calls,
      "Open SetRemotePassowrdCheckExecute Connect DataSend DataReceive Disconnect SetRemotePassowrdCheckExecute "
      "Close Disconnect Close Close DeletePORT ");
  FreeLibrary(kept);
}

}  // namespace
}  // namespace ztunit::test

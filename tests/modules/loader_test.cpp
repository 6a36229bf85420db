#include <algorithm>
#include <utility>

#include "support/unit_test.h"

namespace ztunit::test {
namespace {

class Loader : public UnitTest {
 protected:
  const std::string Keys = R"(SOFTWARE\ORVANTIC\KorvenZentraq\Communication\)";
  const std::string Folder = ProgramFolder() + "Communication\\";
};

TEST_F(Loader, TellsWhichIdIsUnknown) {
  ZTCpuModuleProxy cpu{};
  ZTHeaderModuleProxy header{};
  ZTPortModuleProxy port{};
  EXPECT_EQ(CpuModuleLoad(&cpu, Folder.c_str(), 9, 1, 1), UNIT_E_CPU_MISMATCH);
  EXPECT_EQ(CpuModuleLoad(&cpu, Folder.c_str(), 1, 9, 1), UNIT_E_CPU_UNKNOWN);
  EXPECT_EQ(HeaderModuleLoad(&header, Folder.c_str(), 9, 1, 1), UNIT_E_CPU_MISMATCH);
  EXPECT_EQ(HeaderModuleLoad(&header, Folder.c_str(), 1, 9, 1), UNIT_E_HEADER_ID);
  EXPECT_EQ(HeaderModuleLoad(&header, Folder.c_str(), 1, 1, 9), UNIT_E_CPU_UNKNOWN);
  EXPECT_EQ(PortModuleLoad(&port, Folder.c_str(), 9), UNIT_E_PORT_ID);
}

TEST_F(Loader, AFailedLoadLeavesNoEntryToCall) {
  const struct {
    const char* File;
    const char* Creator;
    Result Expected;
  } cases[] = {
      {nullptr, "CreatePORT", UNIT_E_MODULE_VALUE},
      {"StandinPort.dll", nullptr, UNIT_E_MODULE_VALUE},
      {"Absent.dll", "CreatePORT", UNIT_E_LOAD_FAILED},
      {"StandinPort.dll", "CreateNothing", UNIT_E_ENTRY_MISSING},
  };
  const std::string key = Keys + "PORT\\00AB";
  for (const auto& [file, creator, expected] : cases) {
    Registry.DeleteKey(key);
    if (file) Registry.SetText(key, "DLL NAME", file);
    if (creator) Registry.SetText(key, "Class NAME", creator);
    ZTPortModuleProxy port{};
    std::fill_n(port.EntryCache, PortEntryCount, &port);  // left from an earlier module
    EXPECT_EQ(PortModuleLoad(&port, Folder.c_str(), 0xAB), expected);
    EXPECT_EQ(PortModuleCall(&port, PortEntryConnect, nullptr), UNIT_E_MODULE_NOT_LOADED);
    PortModuleUnload(&port);
    EXPECT_EQ(port.Module, nullptr);
  }
}

TEST_F(Loader, EntriesAreBoundOnFirstUseAndGetTheirArguments) {
  const uintptr_t arguments[] = {1, 2, 3, 4};
  EXPECT_EQ(PortProxy.EntryCache[28], nullptr);
  Port().Calls.Fail("PollingReceiveResultGet", 77, 2);
  EXPECT_EQ(PortModuleCall(&PortProxy, PortEntryPollingReceiveResultGet, arguments), Success);
  EXPECT_NE(PortProxy.EntryCache[28], nullptr);
  EXPECT_EQ(PortModuleCall(&PortProxy, PortEntryPollingReceiveResultGet, arguments), 77u);

  const auto record = reinterpret_cast<uintptr_t>(&Parameter);
  EXPECT_EQ(PortModuleCall(&PortProxy, PortEntryRouteOpen, &record), Success);
  EXPECT_EQ(PortProxy.EntryCache[0], nullptr);
  EXPECT_EQ(Port().Calls.Take(),
            Like("PollingReceiveResultGet 1 2 3 4", "PollingReceiveResultGet 1 2 3 4", "Open 115200"));

  EXPECT_EQ(PortModuleCall(&PortProxy, PortEntrySetCaPath, arguments), UNIT_E_ENTRY_MISSING);
  EXPECT_EQ(HeaderModuleCall(&HeaderProxy, HeaderEntryHeaderMake1, arguments), Success);
}

TEST_F(Loader, NothingIsSentWithoutTheHeaderModule) {
  Start("SerialPlcTn");
  void* const header = std::exchange(HeaderProxy.ModuleObject, nullptr);
  uint32_t type = 0;
  char name[ZtModelNameSize];
  EXPECT_EQ(Confirmation(Unit, 1, &type, name), UNIT_E_MODULE_NOT_LOADED);
  HeaderProxy.ModuleObject = header;
  EXPECT_EQ(Port().Calls.Take(), Like());
}

}  // namespace
}  // namespace ztunit::test

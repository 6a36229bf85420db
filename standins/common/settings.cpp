#include "standins/common/settings.h"

#include "standins/common/keys.h"

namespace ztunit::standin {

std::vector<Setting> Settings(const std::string& installPath) {
  const std::string product = R"(SOFTWARE\ORVANTIC\KorvenZentraq\)", communication = product + R"(Communication\)";
  std::vector<Setting> settings = {{product + "CurrentVersion", "InstallPath", installPath}};
  const auto addModule = [&](const char* ids, const char* file, const char* creator) {
    settings.push_back({communication + ids, "DLL NAME", file});
    settings.push_back({communication + ids, "Class NAME", creator});
  };
  addModule(R"(CPU\0001\0001\0001)", "StandinCpu.dll", "CreateCPU");
  addModule(R"(HEADER\0001\0001\0001)", "StandinHeader.dll", "CreateHEADER");
  addModule(R"(PORT\0001)", "StandinPort.dll", "CreatePORT");
  addModule(R"(PORT\0002)", "StandinPort.dll", "CreateGuardedPORT");
  for (const auto& [name, bytes] : AllKeys()) settings.push_back({communication + "Keys", name, "", bytes});
  return settings;
}

}  // namespace ztunit::standin

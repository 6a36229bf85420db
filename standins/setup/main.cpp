// Writes the stand-ins' settings into a folder that ZTUNIT_REGISTRY can name, or with --reg as a file for regedit,
// through which Wine's registry takes them for the DLL. Nothing writes them into a registry itself, where they would
// overwrite the keys of a real installation.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "standins/common/hex.h"
#include "standins/common/settings.h"

namespace {

// A REGEDIT4 string, in which backslashes and quotes are escaped.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '\\' || letter == '"') quoted += '\\';
    quoted += letter;
  }
  return quoted + '"';
}

// REGEDIT4 text, with the keys under HKEY_LOCAL_MACHINE.
void RegFileWrite(const std::string& installPath) {
  std::string key;
  std::cout << "REGEDIT4\n";
  for (const auto& [settingKey, name, text, bytes] : ztunit::standin::Settings(installPath)) {
    if (settingKey != key) std::cout << "\n[HKEY_LOCAL_MACHINE\\" << (key = settingKey) << "]\n";
    std::string hex = ztunit::standin::ToHex(bytes);
    std::ranges::replace(hex, ' ', ',');
    std::cout << Quoted(name) << '=' << (text.empty() ? "hex:" + hex : Quoted(text)) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && argv[1] == std::string_view("--reg")) {
    RegFileWrite(argv[2]);
    return std::cout ? 0 : 1;
  }
  if (argc != 3) {
    std::fputs(
        "usage: standin_setup REGISTRY_FOLDER INSTALL_PATH/\n       standin_setup --reg 'INSTALL_PATH\\' >FILE.reg\n",
        stderr);
    return 2;
  }
  for (auto [key, name, text, bytes] : ztunit::standin::Settings(argv[2])) {
    std::ranges::replace(key, '\\', '/');
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / key;
    std::filesystem::create_directories(folder);
    const std::string value = text.empty() ? std::string(bytes.begin(), bytes.end()) : text + '\0';
    if (!(std::ofstream(folder / name, std::ios::binary) << value << std::flush)) {
      std::perror((folder / name).c_str());
      return 1;
    }
  }
}

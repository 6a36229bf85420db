// Writes the stand-ins' settings into a folder that ZTUNIT_REGISTRY can name. There is no such tool for Windows, where
// it would overwrite the keys of a real installation.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "standins/common/settings.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: standin_setup REGISTRY_FOLDER INSTALL_PATH/\n", stderr);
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

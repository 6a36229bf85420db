#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace ztunit::standin {

struct Setting {
  std::string Key;  // under HKEY_LOCAL_MACHINE
  std::string Name;
  std::string Text;
  ByteVector Bytes;  // a binary value, where there is no text
};

// What the registry must hold for a host to run on the stand-ins in `installPath`\Communication. The CPU and HEADER
// modules have the ids 1, 1, 1. PORT 1 leads to an open controller, and PORT 2 to one that demands the handshake,
// encrypts, and knows the user "engineer" with the password "demo-password".
std::vector<Setting> Settings(const std::string& installPath);

}  // namespace ztunit::standin

#pragma once

#include <map>
#include <string>

#include "base/bytes.h"

namespace ztunit::standin {

class Controller;

constexpr uint16_t AccessDenied = 0x4412;  // a wrong answer to any challenge, or a wrong session element

struct ControllerSecurity {
  struct User {
    std::string Password;
    uint16_t Number = 1;
  };
  std::map<std::string, User> Users;
  std::string LoginName;  // the 40-byte field of the login under way
  ByteVector Session;     // number and value of the last login: what a session element must hold

  ByteVector Key;       // empty while no security key is registered
  ByteVector KeyLabel;  // its date and name
  uint16_t KeySession = 0;
  bool KeyAuthenticated = false;
};

// Lets the controller offer security keys, with this one of 32 bytes registered, or none.
void SecurityKeyInstall(Controller& controller, ByteVector key = {});

}  // namespace ztunit::standin

#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace ztunit::standin {

struct ControllerIdentity {
  std::string ModelName = "SIMULATED";
  uint16_t CpuType = 0x0441;
  // Of the link check and the Ethernet model request. 0x0441 and 0x0266 bring a challenge, 0x0041 wants the access
  // code.
  uint16_t ModelCode = 0x0441;
  // Comes with the challenge: 2 asks for the keyed answer, 0 and 1 for the two forms of the mutual handshake.
  uint8_t ChallengeMode = 2;
  std::vector<uint16_t> ModelWords = {0x1111, 0x2222};

  // Whether it offers the encrypted session.
  bool Encrypts = false;
  // While set, all but identification is refused with end code 0x4006. A correct handshake clears it.
  bool Locked = false;

  bool Challenges() const { return (ModelCode & 0x2200) == 0x0200 || (ModelCode & 0x2C00) == 0x0400; }
  // The mode byte and the ten bytes behind it.
  ByteVector Challenge() const;
};

}  // namespace ztunit::standin

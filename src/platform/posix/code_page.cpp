#include "platform/code_page.h"

namespace ztunit::platform {

bool IsLeadByte(uint8_t) { return false; }

void UpperCase(ByteSpan text) {
  for (uint8_t& byte : text) {
    if (InRange(byte, 'a', 'z')) byte -= 'a' - 'A';
  }
}

}  // namespace ztunit::platform

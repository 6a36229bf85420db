#include "platform/code_page.h"

#include <windows.h>

namespace ztunit::platform {

bool IsLeadByte(uint8_t byte) { return IsDBCSLeadByte(byte); }

void UpperCase(ByteSpan text) { CharUpperBuffA(reinterpret_cast<char*>(text.data()), text.size()); }

}  // namespace ztunit::platform

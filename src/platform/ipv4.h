#pragma once

#include <cstdint>
#include <string>

namespace ztunit::platform {

// The dotted text of an address whose first number is its most significant byte: 0xC0A80001 is "192.168.0.1".
inline std::string Ipv4Text(uint32_t address) {
  std::string text = std::to_string(address >> 24);
  for (const int shift : {16, 8, 0}) text.append(1, '.').append(std::to_string(address >> shift & 0xFF));
  return text;
}

}  // namespace ztunit::platform

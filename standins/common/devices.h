// The devices that the CPU stand-in and the simulated controller know, by name and code:
//
//   bit           M 90, SM 91, L 92, X 9c, Y 9d, B a0        X, Y, B and W are numbered in hexadecimal
//   word          D a8, SD a9, FD aa (four words to a point), R af, ZR b0, W b4, TN c2, CN c5, Z cc
//   double word   LZ 62
//   link          SB a1, SW b5, in hexadecimal; J<network>\ in front of a name leads to the same point
//   split address U<extension> in front of a name, with second code f8: U3E0\G10 (ab), U5XFFF0
//
// A batch descriptor is code, second code, u32 number. A point descriptor has four more bytes of zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace ztunit::standin {

struct DevicePoint {
  uint8_t Code = 0;
  uint32_t Number = 0;
  uint16_t Extension = 0;
  bool Split = false;

  static std::optional<DevicePoint> Named(std::string_view name);
  static DevicePoint Described(ByteView descriptor);

  // DEVICE_KIND_..., or 0 for an unknown code.
  uint32_t Kind() const;
  std::string Name() const;
  // Writes the six bytes of a batch descriptor.
  void Describe(ByteSpan descriptor) const;
};

}  // namespace ztunit::standin

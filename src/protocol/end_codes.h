// The controller's end codes that the module reacts to, in ascending order.
#pragma once

#include <cstdint>

#include "base/result.h"

namespace ztunit {

enum class EndCode : uint16_t {
  HmiStationLost = 0x0002,
  CommandUnknown = 0x4001,
  SubCommandUnknown = 0x4002,
  HandshakeRequired = 0x4006,
  CompatFileAbsent = 0x4022,
  FileLocked = 0x4025,
  FileExists = 0x4028,
  DriveFragmented = 0x4029,
  RequestDataInvalid = 0x4080,
  ParameterAbsent = 0x4081,
  ProgramTooLong = 0x408A,
  ProgramWriteOpen = 0x4166,
  RemotePasswordLocked = 0x4171,
  ConfirmationRequired = 0x4176,
  FileAbsent = 0x41C5,
  DriveFull = 0x41CF,
  NameTaken = 0x41D5,
  FileInUse = 0x41FB,
  UnitChangeHeld = 0x4212,
  Busy = 0x4245,
  BusyLonger = 0x4248,
  SystemLogHeld = 0x42AD,
  SecurityKeyRequired = 0x4410,
  BlockPasswordSet = 0x4426,
  RelayPasswordLocked = 0xC201,
  RelayPasswordRefused = 0xC205,
  NetworkPasswordLocked = 0xE201,
  NetworkPasswordRefused = 0xE205,
  StationOrderUnknown = 0xE21E,
};

enum class EndCodeGroup : uint16_t {
  Controller = 0x4000,
  CCLink = 0xB000,
  Ethernet = 0xC000,
  Xnetk = 0xE000,
  Xnet = 0xF000,
};

// The codes of this module and its siblings, as against those that carry an end code.
constexpr bool IsUnitError(Result result) { return result >> 16 == 0x0180; }

// Whether a result carries a controller's end code: the answer of a reply that came for the request.
constexpr bool IsEndCode(Result result) {
  switch (result >> 16) {
    case ENDCODE_BASE_LINK_A >> 16:
    case ENDCODE_BASE_COMPAT >> 16:
    case ENDCODE_BASE_XNETK >> 16:
    case ENDCODE_BASE_MAIN >> 16:
    case ENDCODE_BASE_VXS >> 16:
      return true;
    default:
      return false;
  }
}

// Both masks keep bit 23, which every unit error has and no end-code base has: an end code matches whichever exchange
// reported it, and a unit error never does.
constexpr bool EndCodeMatch(Result result, EndCode code) {
  return (result & 0x0080FFFF) == static_cast<uint16_t>(code);
}
constexpr bool EndCodeGroupMatch(Result result, EndCodeGroup group) {
  return (result & 0x0080F000) == static_cast<uint16_t>(group);
}

constexpr Result EndCodeResult(Result base, uint16_t code) { return code == 0 ? Success : base + code; }
constexpr Result EndCodeResult(Result base, EndCode code) { return base + static_cast<uint16_t>(code); }

}  // namespace ztunit

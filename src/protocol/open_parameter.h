// What the links read from the host's open record.
#pragma once

#include "base/result.h"
#include "unit/route.h"
#include "ztunit/connection.h"

namespace ztunit {

namespace connection {
constexpr uint32_t Stream = 5;       // replies arrive in pieces and carry their length
constexpr uint32_t PerExchange = 8;  // connected around each exchange
}  // namespace connection

// The target type whose CPU is always chosen by CpuIoNumber.
constexpr uint32_t CpuIoTargetType = 12;

inline bool IsOtherStation(const OpenParameter& parameter) {
  return parameter.NetworkNumber != 0 && parameter.StationNumber != station::Connected &&
         parameter.OtherStationAccess == 1;
}

// Whether an Ethernet link or a VnHK route takes the smaller limits.
inline bool TakesSmallRequests(const OpenParameter& parameter) {
  return parameter.ConnectionType == connection::PerExchange || IsOtherStation(parameter);
}

// Network 0 has only the connected station.
inline Result StationNumberCheck(const OpenParameter& parameter) {
  return parameter.NetworkNumber != 0 || parameter.StationNumber == station::Connected ? Success : UNIT_E_STATION;
}

// The same; on another network, station 0 is rewritten in the host's record.
inline Result StationNumberSettle(OpenParameter& parameter) {
  ZT_TRY(StationNumberCheck(parameter));
  if (parameter.StationNumber == 0) parameter.StationNumber = station::Control;
  return Success;
}

}  // namespace ztunit

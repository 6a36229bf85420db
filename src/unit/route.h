#pragma once

#include <cstdint>

namespace ztunit {

namespace station {
constexpr uint8_t Connected = 255;   // on network 0: the station that the link reaches
constexpr uint8_t Control = 125;     // what station 0 of another network stands for
constexpr uint8_t FirstGroup = 129;  // group stations stand for several stations of one network
constexpr uint8_t LastCompatGroup = 137;
constexpr uint8_t LastGroup = 160;
constexpr uint8_t All = 255;  // on another network
}  // namespace station

namespace io {
constexpr uint16_t OwnCpu = 0x3FF;
constexpr uint16_t FirstCpu = 0x3E0;  // CPU 1 to 4 of a multiple-CPU system
constexpr uint16_t LastCpu = 0x3E3;
}  // namespace io

constexpr bool IsCpuNumber(uint32_t ioNumber) { return ioNumber >= io::FirstCpu && ioNumber <= io::LastCpu; }
constexpr bool CpuIoNumberCheck(uint32_t ioNumber) { return ioNumber == io::OwnCpu || IsCpuNumber(ioNumber); }

// Where requests go.
struct Route {
  uint8_t NetworkNumber = 0;
  uint8_t StationNumber = 0;
  uint8_t ModuleStationNumber = 0;
  uint16_t ModuleIoNumber = 0;

  static constexpr Route OwnStation() { return {0, station::Connected, 0, io::OwnCpu}; }

  constexpr bool IsConnectedStation() const { return NetworkNumber == 0 && StationNumber == station::Connected; }

  // The module station number has no say in this.
  constexpr bool IsOwnStation() const { return IsConnectedStation() && ModuleIoNumber == io::OwnCpu; }
};

}  // namespace ztunit

#include "protocol/limits.h"

#include <algorithm>

namespace ztunit {
namespace {

// Each limit that gives up room, with its share of the room.
constexpr struct {
  uint32_t RequestLimits::*Limit;
  uint32_t FrameReserve::*Room;
} Shares[] = {
    {&RequestLimits::ByteCountMax, &FrameReserve::Bytes},
    {&RequestLimits::WordCountMax, &FrameReserve::Words},
    {&RequestLimits::RandomPointMax, &FrameReserve::RandomPoints},
    {&RequestLimits::DwordCountMax, &FrameReserve::Dwords},
    {&RequestLimits::FileInfoCountMax, &FrameReserve::FileInfos},
    {&RequestLimits::ProgramInfoCountMax, &FrameReserve::ProgramInfos},
};

// Only what was taken is given back, so a limit never rises above what it was before the room was taken.
void RoomSet(uint32_t& limit, uint32_t& reserved, uint32_t kept, uint32_t wanted) {
  wanted = std::max(wanted, kept);
  if (wanted < reserved) {
    limit += reserved - wanted;
    reserved = wanted;
    return;
  }
  const uint32_t taken = std::min(wanted - reserved, limit - 1);
  reserved += taken;
  limit -= taken;
}

}  // namespace

void RequestLimits::OtherStationSet() {
  ByteCountMax = 960;
  WordCountMax = 480;
  RandomPointMax = 96;
  DwordCountMax = 240;
  FileInfoCountMax = 15;
  ProgramInfoCountMax = 43;
  reserved_ = {};
  kept_ = {};
}

void RequestLimits::Reserve(const FrameReserve& wanted) {
  for (const auto& [limit, room] : Shares) RoomSet(this->*limit, reserved_.*room, kept_.*room, wanted.*room);
}

RequestLimits RequestLimits::Unreserved() const {
  RequestLimits limits = *this;
  for (const auto& [limit, room] : Shares) limits.*limit += reserved_.*room;
  limits.reserved_ = {};
  limits.kept_ = {};
  return limits;
}

void RequestLimits::ControllerBound(const RequestLimits& bound) {
  for (const auto& [limit, room] : Shares) {
    const uint32_t free = bound.*limit > this->*limit ? bound.*limit - this->*limit : 0;
    const uint32_t reserved = reserved_.*room;
    kept_.*room = std::max(kept_.*room, reserved - std::min(reserved, free));
  }
}

}  // namespace ztunit

#include "protocol/limits.h"

#include <algorithm>

namespace ztunit {
namespace {

// Nothing is given back: the controller may have lowered the limit since, to a size that it cannot exceed.
void ReserveRaise(uint32_t& limit, uint32_t& reserved, uint32_t wanted) {
  if (wanted <= reserved) return;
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
}

void RequestLimits::Reserve(const FrameReserve& wanted) {
  ReserveRaise(ByteCountMax, reserved_.Bytes, wanted.Bytes);
  ReserveRaise(WordCountMax, reserved_.Words, wanted.Words);
  ReserveRaise(RandomPointMax, reserved_.RandomPoints, wanted.RandomPoints);
  ReserveRaise(DwordCountMax, reserved_.Dwords, wanted.Dwords);
  ReserveRaise(FileInfoCountMax, reserved_.FileInfos, wanted.FileInfos);
  ReserveRaise(ProgramInfoCountMax, reserved_.ProgramInfos, wanted.ProgramInfos);
}

}  // namespace ztunit

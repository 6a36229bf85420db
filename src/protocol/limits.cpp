#include "protocol/limits.h"

#include <algorithm>

namespace ztunit {
namespace {

void Rebalance(uint32_t& limit, uint32_t& reserved, uint32_t wanted) {
  const uint32_t whole = limit + reserved;
  reserved = std::min(wanted, whole - 1);
  limit = whole - reserved;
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
  Rebalance(ByteCountMax, reserved_.Bytes, wanted.Bytes);
  Rebalance(WordCountMax, reserved_.Words, wanted.Words);
  Rebalance(RandomPointMax, reserved_.RandomPoints, wanted.RandomPoints);
  Rebalance(DwordCountMax, reserved_.Dwords, wanted.Dwords);
  Rebalance(FileInfoCountMax, reserved_.FileInfos, wanted.FileInfos);
  Rebalance(ProgramInfoCountMax, reserved_.ProgramInfos, wanted.ProgramInfos);
}

}  // namespace ztunit

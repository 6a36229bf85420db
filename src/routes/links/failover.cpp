#include "routes/links/failover.h"

#include "protocol/families/pair/transient_paths.h"

namespace ztunit {

bool IsLineLoss(Result result) {
  return result == UNIT_E_LINE_TIMEOUT || result == UNIT_E_LINE_CONNECTION || result == UNIT_E_LINE_MODEM;
}

bool IsUsbLineLoss(Result result) {
  return result == UNIT_E_LINE_TIMEOUT || InRange(result, UNIT_E_LINE_8503, UNIT_E_LINE_8505);
}

bool IsHmiLineLoss(Result result) { return IsLineLoss(result) || EndCodeMatch(result, EndCode::HmiStationLost); }

bool Failover::IsDue(Result result, bool (*isLineLoss)(Result)) const {
  if (unit_.Pair.RedundantAttribute2 != 0 || !InRange(unit_.TargetIoNumber, io::FirstSide, io::SecondSystem))
    return false;
  for (const EndCodeGroup network :
       {EndCodeGroup::CCLink, EndCodeGroup::Ethernet, EndCodeGroup::Xnetk, EndCodeGroup::Xnet}) {
    if (EndCodeGroupMatch(result, network)) return true;
  }
  return isLineLoss(result) || EndCodeMatch(result, EndCode::Busy);
}

Failover::Station Failover::Switch() {
  const std::optional<uint8_t> partner = RouteTableLookup(unit_);
  if (!partner) return Station::NoPartner;
  const bool moves = *partner != unit_.Target.StationNumber;
  unit_.Target.StationNumber = *partner;
  if (moves) ++unit_.Pair.Switches;
  PutBack();
  readdressed_ = unit_.HeaderProxy.HeaderChangeDS(*partner, unit_.FrameBuffer.data());
  Keep();
  return moves ? Station::Partner : Station::Kept;
}

void Failover::Keep() {
  pending_ = unit_.Pending;
  frame_.assign(unit_.FrameBuffer.begin(), unit_.FrameBuffer.begin() + frameLength_);
  plain_.assign(unit_.PlainFrameBuffer.begin(),
                unit_.PlainFrameBuffer.begin() + (pending_.Kept ? pending_.Area.End() : 0));
}

void Failover::PutBack() {
  unit_.Pending = pending_;
  unit_.ReplyEnd = 0;
  std::copy(frame_.begin(), frame_.end(), unit_.FrameBuffer.begin());
  std::copy(plain_.begin(), plain_.end(), unit_.PlainFrameBuffer.begin());
}

// From the request as it was written: the finished one has lost its no-reply bit, and may be encrypted.
Result Failover::FinishAgain() {
  std::copy(plain_.begin(), plain_.end(), unit_.FrameBuffer.begin());
  return unit_.FrameFinish(pending_.Area, frameLength_);
}

}  // namespace ztunit

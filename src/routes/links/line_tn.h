// What a serial line and USB do differently for a T-series target: raw requests are numbered, and replies must echo
// them.
#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

Result GeneralFrameFinishTn(MainUnit& unit, const RequestArea& area, uint32_t& frameLength);
Result GeneralReplyCheckTn(MainUnit& unit, int32_t length, const void* data, int32_t& replyLength, void* reply);

template <class Base>
class LineTnLink : public Base {
 public:
  using Base::Base;
  ZT_FORWARD(GeneralFrameFinish, 2, GeneralFrameFinishTn)
  ZT_FORWARD(GeneralReplyCheck, 4, GeneralReplyCheckTn)
};

}  // namespace ztunit

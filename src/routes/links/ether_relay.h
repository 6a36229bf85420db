// How the Ethernet links carry a host's data to a motion or general controller.
#pragma once

#include "routes/links/ether_module.h"

namespace ztunit {

template <class Base>
class EtherRelayLink : public Base {
 public:
  using Base::Base;

  // Without a serial number: the reply is not matched.
  Result GeneralFrameFinish(const RequestArea& area, uint32_t& frameLength) override {
    frameLength = area.End();
    return this->HeaderMakeCall(area.FrameDataLength, kind::Request);
  }

  Result FrameFinishGeneral(uint32_t first, uint32_t second, const RequestArea& area, uint32_t& frameLength) override {
    ZT_TRY(this->HeaderMakeGeneralCall(first, second, area.FrameDataLength, kind::Request));
    return EtherFrameClose(*this, area, frameLength);
  }

  Result GeneralReplyCheck(int32_t length, const void* /*data*/, int32_t& replyLength, void* /*reply*/) override {
    return this->EtherDataSendReceive(this->FramedExchange(length, replyLength));
  }
};

}  // namespace ztunit

#pragma once

#include "protocol/end_codes.h"
#include "protocol/main/main_unit.h"
#include "protocol/main/relay.h"

namespace ztunit {

// Routes to a general controller, over the motion set. Unlike there, the first exchange releases no password.
template <class Base>
class GeneralControllerOperationSet : public Base {
 public:
  using Base::Base;

  ZT_UNSUPPORTED(MotionDataSendReceive, 4)
  ZT_FORWARD(GeneralControllerDataSendReceive, 4, GeneralControllerDataSendReceiveBody)
  ZT_FORWARD(GeneralControllerDataSendReceive2, 4, GeneralControllerDataSendReceive2Body)
  ZT_FORWARD(SetApplicationType, 2, ApplicationTypeSet)
};

// On Ethernet, the second exchange releases a remote password that the station has locked again.
template <class Parent, class Base = GeneralControllerOperationSet<Parent>>
class EtherGeneralControllerSet : public Base {
 public:
  using Base::Base;

  Result GeneralControllerDataSendReceive2(int32_t length, const void* data, int32_t* replyLength,
                                           void* reply) override {
    return RelayWithPasswordRecovery(*this, GeneralControllerDataSendReceive2Body, this->EtherSerial2, length, data,
                                     replyLength, reply);
  }
};

// The CPU's own serial and USB ports cannot release it, and a host can ask to be told so as for any other request.
template <class Parent, class Base = GeneralControllerOperationSet<Parent>>
class LineGeneralControllerSet : public Base {
 public:
  using Base::Base;

  Result GeneralControllerDataSendReceive2(int32_t length, const void* data, int32_t* replyLength,
                                           void* reply) override {
    constexpr uint32_t ReportsRefusal = 90;
    constexpr Result BaseMask = 0xFFFF0000;
    const Result result = Base::GeneralControllerDataSendReceive2(length, data, replyLength, reply);
    const bool refused = this->PortOpenParameter.DeviceCheckOption == ReportsRefusal &&
                         EndCodeMatch(result, EndCode::RelayPasswordLocked);
    return refused ? EndCodeResult(result & BaseMask, EndCode::RelayPasswordRefused) : result;
  }
};

}  // namespace ztunit

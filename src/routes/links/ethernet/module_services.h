// The tests and relays that an Ethernet module carries out or passes on.
#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

Result EtherPutoutErrThroughModule(MainUnit& unit, int32_t moduleIo, int32_t network, int32_t station);

Result SLMPDataSendReceiveThroughModule(MainUnit& unit, int32_t channel, int32_t length, const void* message,
                                        uint32_t* replyLength, void* reply);
Result SLMPRelayDataSendReceiveThroughModule(MainUnit& unit, int32_t channel, uint32_t firstValue, const char* address,
                                             uint16_t secondValue, int32_t length, const void* message,
                                             uint32_t* replyLength, void* reply);

// Over the VnHK set, on the routes through an Ethernet module.
template <class Base>
class EtherModuleSlmp : public Base {
 public:
  using Base::Base;
  ZT_FORWARD(SLMPDataSendReceive, 5, SLMPDataSendReceiveThroughModule)
  ZT_FORWARD(SLMPRelayDataSendReceive, 8, SLMPRelayDataSendReceiveThroughModule)
};

}  // namespace ztunit

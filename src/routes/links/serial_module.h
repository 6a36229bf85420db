// A serial line to a communication module. The frames are the main layer's, but the module asks for no handshake, and
// the line is never renewed.
#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

Result SerialModuleOpen(MainUnit& unit, OpenParameter* parameter);
Result SerialModuleSendReceive(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// All of SendReceive but the security key and the cancel.
Result SerialModuleTries(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

template <class Base>
class SerialModuleLink : public Base {
 public:
  using Base::Base;

  ZT_FORWARD(Open, 1, SerialModuleOpen)
  ZT_FORWARD(SendReceive, 2, SerialModuleSendReceive)
  ZT_UNSUPPORTED(EtherTurnTest, 7)
  ZT_UNSUPPORTED(EtherPingTest, 5)
  ZT_UNSUPPORTED(EtherPutoutErr, 3)

  void OwnStationMark(OpenParameter& /*image*/) override {}
};

}  // namespace ztunit

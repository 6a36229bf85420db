// What the Ethernet links do differently for a T-series target: raw requests are numbered, and replies must echo them.
#pragma once

#include "routes/links/ether_module.h"

namespace ztunit {

Result EtherGeneralFrameFinishTn(MainUnit& unit, const RequestArea& area, uint32_t& frameLength);
Result AddressedRawExchangeTn(MainUnit& unit, const ethernet::RawExchange& exchange);
Result DirectRawExchangeTn(MainUnit& unit, const ethernet::RawExchange& exchange);

// On a station that is addressed by IP.
template <class Base>
class EtherTnLink : public Base {
 public:
  using Base::Base;
  ZT_FORWARD(GeneralFrameFinish, 2, EtherGeneralFrameFinishTn)
  ZT_FORWARD(EtherDataSendReceive, 1, AddressedRawExchangeTn)
};

// On the direct connection.
template <class Parent, class Base = EtherTnLink<Parent>>
class EtherDirectTnLink : public Base {
 public:
  using Base::Base;
  ZT_FORWARD(EtherDataSendReceive, 1, DirectRawExchangeTn)
};

}  // namespace ztunit

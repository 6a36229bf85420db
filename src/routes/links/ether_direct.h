#pragma once

#include "routes/links/ether_cpu_port.h"
#include "routes/links/ethernet/direct_connection.h"

namespace ztunit {

Result DirectConnectionConfirmation(CompatUnit& unit, ethernet::DirectConnection& direct, OpenParameter* parameter,
                                    uint32_t* state, uint8_t* holderAddress, uint8_t* ownAddress);

// Neither acknowledges the reply nor counts it in the sequence byte.
Result DirectReplyReceive(CompatUnit& unit, uint32_t replyOffset);

// A controller on the computer's own Ethernet port, reached by broadcast.
template <class Parent, class Base = ethernet::DirectTransport<Parent, ethernet::DirectConnection::Main>>
class EtherDirectLink : public Base {
 public:
  using Base::Base;

  Result DirectConnectionConfirmationVnHKE(OpenParameter* parameter, uint32_t* state, uint8_t* holderAddress,
                                           uint8_t* ownAddress) override {
    return DirectConnectionConfirmation(*this, this->Direct, parameter, state, holderAddress, ownAddress);
  }

  Result TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) override {
    return DirectReplyReceive(*this, replyOffset);
  }

  Result EtherDataSendReceive(const ethernet::RawExchange& exchange) override {
    return ethernet::DirectRawExchange(*this, exchange);
  }

  Result SpecialUnitDataExchange(int32_t length, const void* /*data*/, int32_t& replyLength, void* /*reply*/) override {
    ZT_TRY(this->EtherDataSendReceive(this->FramedExchange(length, replyLength)));
    return this->RawResponseCheck();
  }
};

}  // namespace ztunit

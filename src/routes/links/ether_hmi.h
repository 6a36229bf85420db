// Ethernet to a relaying device, which passes each request on to its controller.
#pragma once

#include "protocol/open_parameter.h"
#include "routes/links/ethernet/hmi_frames.h"
#include "routes/links/ethernet/module_services.h"
#include "routes/sets/vru1.h"

namespace ztunit {

template <class Base>
class EtherHmiLink : public Base {
 public:
  explicit EtherHmiLink(const Proxies& proxies) : Base(proxies) { this->ReceiveSizeMax = 4096; }

  Result Connect() override { return ConnectsPerExchange() ? Success : Base::Connect(); }
  Result Disconnect() override { return ConnectsPerExchange() ? Success : Base::Disconnect(); }
  ZT_UNSUPPORTED(BaudrateStatusRead, 2)
  ZT_UNSUPPORTED(LoopTest, 4)
  ZT_UNSUPPORTED(ConfigurationTest, 4)
  ZT_UNSUPPORTED(StationOrderTest, 4)
  ZT_UNSUPPORTED(CommunicationTest, 8)
  ZT_UNSUPPORTED(RemoteEnableCheck, 2)
  ZT_REDIRECT(GSMTimeoutSet, 1, ZTCommunicationUNITSerial::GSMTimeoutSet)

  ZT_FORWARD(SendReceive, 2, ethernet::HmiExchange)
  ZT_REDIRECT(SendReceiveOnce, 2, this->SendReceive)
  ZT_REDIRECT(SendReceiveOnceRenegotiate, 2, this->SendReceive)

  Result TransportDataSend(uint32_t length) override {
    return this->PortProxy.DataSend(this->FrameBuffer.data(), length);
  }
  Result TransportReplyReceive(uint32_t replyOffset, uint32_t /*frameLength*/) override {
    return ethernet::HmiReplyReceive(*this, replyOffset, ethernet::HmiFit::WholeFrame);
  }

 private:
  bool ConnectsPerExchange() const { return this->PortOpenParameter.ConnectionType == connection::PerExchange; }
};

class ZTCommunicationUNITEtherHmiVn : public EtherHmiLink<MainUnit> {
 public:
  using Base = EtherHmiLink<MainUnit>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_SERVE(DataSendReceive);
  ZT_UNSUPPORTED(RemoteReset, 1)
  ZT_UNSUPPORTED(RemoteSystemReset, 1)
  ZT_UNSUPPORTED(EtherTurnTest, 7)
  ZT_UNSUPPORTED(EtherPingTest, 5)
  ZT_FORWARD(EtherPutoutErr, 3, EtherPutoutErrThroughModule)

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply) override;

 private:
  Result RawLengthCheck(int32_t length) const;
};

// Without the security key, the encrypted session and the limit on raw frames.
class ZTCommunicationUNITEtherHmiVRU1 : public EtherHmiLink<ZTCommunicationUNITSerialPlcVRU1> {
 public:
  using Base = EtherHmiLink<ZTCommunicationUNITSerialPlcVRU1>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_SERVE(DataSendReceive);
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
};

}  // namespace ztunit

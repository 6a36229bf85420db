// The compatible layer's Ethernet links.
#pragma once

#include "routes/links/ethernet/direct_connection.h"
#include "routes/links/ethernet/raw.h"

namespace ztunit {

// Ethernet to a VnY controller through an Ethernet module.
class ZTCommunicationUNITEtherVEU1VnToVnY : public CompatUnit {
 public:
  explicit ZTCommunicationUNITEtherVEU1VnToVnY(const Proxies& proxies) : CompatUnit(proxies) { ReceiveSizeMax = 1024; }

  ZT_SERVE(Open);
  ZT_SERVE(Connect);
  ZT_SERVE(Disconnect);
  ZT_SERVE(DataSendReceive);
  ZT_SERVE(RemoteReset);

  Result CommandOffsetGet(CommandOffsets& offsets) override { return HeaderProxy.HeaderSizeGet(&offsets); }
  Result FrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;

  Result TransportConnect() override { return PortProxy.Connect(); }
  Result TransportDisconnect() override { return PortProxy.Disconnect(); }
  Result TransportDataSend(uint32_t length) override { return PortProxy.DataSend(FrameBuffer.data(), length); }
  Result TransportReplyReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result RemotePasswordRelease(uint8_t& sequence) override { return PortProxy.RemotePasswordRelease(&sequence); }

  uint8_t SeriesCode = ethernet::ModuleSeries;

 protected:
  bool ConnectsPerExchange() const { return OpenParameterCopy.ConnectionType == connection::PerExchange; }
  bool ReplyIsDue() const { return (Pending.RequestCommandEx & NoReplyBit) == 0; }

  // Receives the reply that has the request's code at `headOffset`, and sets ReplyEnd.
  Result ReplyReceive(uint32_t headOffset, uint32_t replyOffset);
};

// Through a T-series station's own port.
class ZTCommunicationUNITEtherPlcTnToVnY : public ZTCommunicationUNITEtherVEU1VnToVnY {
 public:
  using Base = ZTCommunicationUNITEtherVEU1VnToVnY;
  explicit ZTCommunicationUNITEtherPlcTnToVnY(const Proxies& proxies) : Base(proxies) {
    SeriesCode = ethernet::CpuPortSeries;
  }

  ZT_SERVE(Open);

  Result ConnectFrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;
  ZT_REDIRECT(ConnectSendReceiveOnce, 2, ZTCommunicationUNITEtherPlcTnToVnY::SendReceiveOnce)
  Result TransportDataReceive(ByteView& frame) override { return ethernet::FrameReceive(*this, frame); }
  Result TransportReplyReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result EtherConfirmation(ModelReply& model) override;
  Result ModuleDataSet(uint16_t modelCode, HmacKey& key) override;

  // The forms for a V-series station, at which no route enters.
  Result EtherPlcOpen2(OpenParameter* parameter);
  Result EtherPlcConfirmation2(ModelReply& model);

 private:
  Result OpenAt(ethernet::ModelTest accepts, OpenParameter& parameter);
};

// Through a directly connected station. DataSendReceive stays on the PORT module's ordinary connection.
class ZTCommunicationUNITEtherDirectPlcTnToVnY
    : public ethernet::DirectTransport<ZTCommunicationUNITEtherPlcTnToVnY, ethernet::DirectConnection::Compat> {
 public:
  using DirectTransport::DirectTransport;

  Result TransportReplyReceive(uint32_t replyOffset, uint32_t frameLength) override;

  // No route uses these two.
  Result EtherDirectExchange(const ethernet::RawExchange& exchange);
  Result EtherDirectConfirmation2(ModelReply& model);
};

}  // namespace ztunit

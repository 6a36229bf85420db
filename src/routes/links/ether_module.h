#pragma once

#include "protocol/main/main_unit.h"
#include "protocol/main/session/encryption.h"
#include "routes/links/ethernet/module_services.h"
#include "routes/links/ethernet/raw.h"

namespace ztunit {

// Ethernet through an Ethernet module, and the ground that the other Ethernet links stand on. Its frames have no footer
// and no doubled bytes.
class ZTCommunicationUNITEtherVEU1Vn : public MainUnit {
 public:
  using Base = MainUnit;
  explicit ZTCommunicationUNITEtherVEU1Vn(const Proxies& proxies) : Base(proxies) { ReceiveSizeMax = 1996; }

  ZT_SERVE(Open);
  ZT_SERVE(Connect);
  ZT_SERVE(Disconnect);
  ZT_SERVE(DataSendReceive);
  ZT_UNSUPPORTED(LoopTest, 4)
  ZT_UNSUPPORTED(ConfigurationTest, 4)
  ZT_UNSUPPORTED(StationOrderTest, 4)
  ZT_UNSUPPORTED(CommunicationTest, 8)
  ZT_SERVE(EtherTurnTest);
  ZT_SERVE(EtherPingTest);
  ZT_FORWARD(EtherPutoutErr, 3, EtherPutoutErrThroughModule)
  ZT_SERVE(RemoteReset);
  ZT_SERVE(RemoteSystemReset);
  ZT_REDIRECT(GSMTimeoutSet, 1, ZTCommunicationUNITSerial::GSMTimeoutSet)

  Result FrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishCCLink(uint16_t ioNumber, uint8_t first, uint8_t second, const RequestArea& area,
                           uint32_t& frameLength) override;
  Result FrameFinishEtherTest(uint8_t first, uint8_t second, const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishNetworkTestXnetK(uint8_t value, const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishNetworkTestXnetKEx(uint8_t value, const RequestArea& area, uint32_t& frameLength) override;
  Result SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength) override;
  Result SpecialUnitDataFrameFinish(bool replyExpected, const RequestArea& area, uint32_t& frameLength) override;
  Result HeaderMakeCall(uint32_t dataLength, uint8_t headerKind) override;
  Result HeaderMakeGeneralCall(uint32_t first, uint32_t second, uint32_t dataLength, uint8_t headerKind) override;
  // A host's data to a motion or general controller. The first form stamps no serial number: the reply is not matched.
  Result GeneralFrameFinish(const RequestArea& area, uint32_t& frameLength) override;
  Result FrameFinishGeneral(uint32_t first, uint32_t second, const RequestArea& area, uint32_t& frameLength) override;

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  ZT_REDIRECT(SendReceiveOnce, 2, SendReceive)
  ZT_REDIRECT(SendReceiveOnceRenegotiate, 2, SendReceive)
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  virtual Result EtherDataSendReceive(const ethernet::RawExchange& exchange);

  Result TransportConnect() override { return PortProxy.Connect(); }
  Result TransportDisconnect() override { return PortProxy.Disconnect(); }
  Result TransportDataSend(uint32_t length) override { return PortProxy.DataSend(FrameBuffer.data(), length); }
  Result TransportReplyReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result RemotePasswordRelease(uint8_t& sequence) override { return PortProxy.RemotePasswordRelease(&sequence); }

  uint8_t EtherSerial2 = 0;  // counts the accepted replies, and outlives Close
  uint8_t SeriesCode2 = ethernet::ModuleSeries;

 protected:
  // Keeps the host's record, with a copy of its host name, and writes the buffer size into both.
  Result OpenParameterKeep(OpenParameter& parameter);

  bool ConnectsPerExchange() const { return PortOpenParameter.ConnectionType == connection::PerExchange; }
  bool IsStream() const { return PortOpenParameter.ConnectionType == connection::Stream; }
  bool ReplyIsDue() const { return (Pending.RequestCode & NoReplyBit) == 0; }

  // A request of the special-unit or relay kind, whose reply stays in FrameBuffer.
  ethernet::RawExchange FramedExchange(int32_t length, int32_t& replyLength) {
    return {static_cast<uint32_t>(length), replyLength, FrameBuffer.data(), ethernet::RawMode::Framed};
  }
  Result RawResponseCheck() { return ReplyEnd == 0 ? Success : EncryptedResponseCheck(*this); }
};

using EtherUnit = ZTCommunicationUNITEtherVEU1Vn;

// Ends a frame behind its header: stamps the serial number and notes what the reply must echo.
Result EtherFrameClose(MainUnit& unit, const RequestArea& area, uint32_t& frameLength);

}  // namespace ztunit

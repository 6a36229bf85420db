#pragma once

#include "routes/links/ether_module.h"
#include "routes/links/ethernet/identification.h"

namespace ztunit {

// Ethernet to the controller's own port. The unit asks who is there when it opens, and again when the controller has
// forgotten it.
class ZTCommunicationUNITEtherPlcVnHKToVn : public EtherUnit {
 public:
  using Base = EtherUnit;
  explicit ZTCommunicationUNITEtherPlcVnHKToVn(const Proxies& proxies) : Base(proxies) {
    SeriesCode2 = ethernet::CpuPortSeries;
  }

  ZT_SERVE(Open);
  ZT_SERVE(CpuListSearchOnEther);
  ZT_SERVE(RemoteReset);
  ZT_SERVE(RemoteSystemReset);
  ZT_REDIRECT(LoopTest, 4, CompatUnit::LoopTest)
  ZT_REDIRECT(ConfigurationTest, 4, CompatUnit::ConfigurationTest)
  ZT_REDIRECT(StationOrderTest, 4, CompatUnit::StationOrderTest)
  ZT_REDIRECT(CommunicationTest, 8, CompatUnit::CommunicationTest)
  ZT_REDIRECT(EtherTurnTest, 7, MainUnit::EtherTurnTest)
  ZT_REDIRECT(EtherPingTest, 5, MainUnit::EtherPingTest)
  ZT_REDIRECT(EtherPutoutErr, 3, MainUnit::EtherPutoutErr)

  Result FrameFinishNetworkTest(uint8_t value, const RequestArea& area, uint32_t& frameLength) override;
  Result SLMPRelaySend(SlmpPath path, const RequestArea& area, uint32_t& frameLength) override;

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;
  Result TransportDataReceive(ByteView& frame) override { return ethernet::FrameReceive(*this, frame); }
  Result EtherConfirmation(ModelReply& model) override;
  Result AuthenticationKeyGet(uint16_t modelCode, HmacKey& key) override;

  // For the routes to a VF controller: behind the model check of Open, and behind each good reply.
  virtual Result OpenStepHook() { return Success; }
  virtual Result ResponseCheckHook() { return Success; }

 protected:
  virtual bool ModelIsAccepted(uint16_t modelCode) const;

  // SendReceive, for a station whose models `challenges` tells apart.
  Result IdentifyingExchange(ethernet::ModelTest challenges, uint32_t replyOffset, uint32_t frameLength);
};

using EtherPlcUnit = ZTCommunicationUNITEtherPlcVnHKToVn;

// The same, with the model tests of a T-series station.
class ZTCommunicationUNITEtherPlcTnToVn : public EtherPlcUnit {
 public:
  using EtherPlcUnit::EtherPlcUnit;

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result EtherConfirmation(ModelReply& model) override;

 protected:
  bool ModelIsAccepted(uint16_t modelCode) const override;
};

}  // namespace ztunit

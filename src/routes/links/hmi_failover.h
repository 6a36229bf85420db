// The two routes to a redundant pair through a relaying device.
#pragma once

#include "routes/links/ether_hmi.h"
#include "routes/links/serial_hmi.h"
#include "routes/sets/vnkr.h"

namespace ztunit {

class ZTCommunicationUNITEtherHmiTnToVnKR : public VnKROperationSet<ZTCommunicationUNITEtherHmiVn> {
 public:
  using Base = VnKROperationSet<ZTCommunicationUNITEtherHmiVn>;
  using Base::Base;

  ZT_FORWARD(RedundantAttributeSet2, 3, RedundantAttributeSet2VnKR)
  ZT_UNSUPPORTED(CommunicationTest, 8)

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result TransportReplyReceive(uint32_t replyOffset, uint32_t frameLength) override;
};

class ZTCommunicationUNITSerialYHmiTnToVnKR : public VnKROperationSet<ZTCommunicationUNITSerialYHmiVn> {
 public:
  using Base = VnKROperationSet<ZTCommunicationUNITSerialYHmiVn>;
  using Base::Base;

  ZT_FORWARD(RedundantAttributeSet2, 3, RedundantAttributeSet2VnKR)
  ZT_GATE(NetworkTestXnetK, 5, RelaysEverything())
  ZT_GATE(StationMonitorXnetK, 4, RelaysEverything())
  ZT_GATE(ConnectionOrderInformationGetXnetK, 4, RelaysEverything())

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
};

}  // namespace ztunit

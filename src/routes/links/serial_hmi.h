// A serial line to a relaying device, on the compatible layer's link to it.
#pragma once

#include "protocol/compat/links/hmi_link.h"
#include "protocol/main/main_unit.h"
#include "routes/sets/vru1.h"

namespace ztunit {

// HmiOpen overwrites the types in the host's record; PortOpenParameter keeps those that the host passed. `smallTarget`:
// the target takes small requests, wherever it is.
Result SerialHmiOpen(MainUnit& unit, OpenParameter* parameter, bool smallTarget = false);

template <class Base>
class SerialHmiLink : public Base {
 public:
  explicit SerialHmiLink(const Proxies& proxies) : Base(proxies) { this->HmiReceiveSizeMax = 4096; }

  ZT_FORWARD(Open, 1, SerialHmiOpen)
  ZT_REDIRECT(GSMTimeoutSet, 1, ZTCommunicationUNITSerial::GSMTimeoutSet)
  ZT_FORWARD(SendReceive, 2, HmiSendReceive)
};

class ZTCommunicationUNITSerialYHmiVn : public SerialHmiLink<MainUnit> {
 public:
  using Base = SerialHmiLink<MainUnit>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_SERVE(DataSendReceive);
  ZT_UNSUPPORTED(BaudrateStatusRead, 2)
  ZT_UNSUPPORTED(RemoteReset, 1)
  ZT_UNSUPPORTED(RemoteSystemReset, 1)
  ZT_UNSUPPORTED(RemoteEnableCheck, 2)
  ZT_GATE(EtherTurnTest, 7, RelaysEverything())
  ZT_GATE(EtherPingTest, 5, RelaysEverything())
  ZT_GATE(EtherPutoutErr, 3, RelaysEverything())
  ZT_GATE(NetworkTestXnetK, 5, RelaysEverything())
  ZT_GATE(StationMonitorXnetK, 4, RelaysEverything())
  ZT_GATE(ClearErrorCountXnetK, 2, RelaysEverything())
  ZT_GATE(ConnectionOrderInformationGetXnetK, 4, RelaysEverything())

  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SpecialUnitDataExchange(int32_t length, const void* data, int32_t& replyLength, void* reply) override;
  Result GeneralReplyCheck(int32_t length, const void* data, int32_t& replyLength, void* reply) override;

 protected:
  // Only one kind of target passes network diagnostics and long raw frames on.
  bool RelaysEverything() const { return PortOpenParameter.TargetType == 33; }

 private:
  Result RawLengthCheck(int32_t length) const;
};

class ZTCommunicationUNITSerialYHmiVRU1 : public SerialHmiLink<ZTCommunicationUNITSerialPlcVRU1> {
 public:
  using Base = SerialHmiLink<ZTCommunicationUNITSerialPlcVRU1>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_REDIRECT(SendReceiveOnce, 2, CompatUnit::SendReceiveOnce)
};

}  // namespace ztunit

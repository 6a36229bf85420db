// The links to a VF controller: those of each medium, with the access footer and its check. No request carries a
// security key's element, and only the Ethernet links prove the key when a request is refused for want of it.
#pragma once

#include "protocol/main/link/finishers.h"
#include "routes/links/serial_hmi.h"
#include "routes/links/serial_module.h"
#include "routes/links/usb.h"
#include "routes/sets/vf.h"

namespace ztunit {

// On the serial and USB links.
Result FrameFinishVF(MainUnit& unit, const RequestArea& area, uint32_t& frameLength);

// The serial SendReceive at a T-series station, which renews the line whatever is at its other end.
Result SendReceiveTnToVF(MainUnit& unit, uint32_t replyOffset, uint32_t frameLength);

// The serial port of a V-series station, and the base of the other serial links.
class ZTCommunicationUNITSerialPlcVF : public VFOperationSet<MainUnit> {
 public:
  using Base = VFOperationSet<MainUnit>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_FORWARD(FrameFinish, 2, FrameFinishVF)
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;
};

class ZTCommunicationUNITSerialPlcTnToVF : public ZTCommunicationUNITSerialPlcVF {
 public:
  using Base = ZTCommunicationUNITSerialPlcVF;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_FORWARD(SendReceive, 2, SendReceiveTnToVF)
};

class ZTCommunicationUNITSerialVSU1VnToVF : public SerialModuleLink<ZTCommunicationUNITSerialPlcVF> {
 public:
  using Base = SerialModuleLink<ZTCommunicationUNITSerialPlcVF>;
  using Base::Base;

  ZT_SERVE(Open);
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;

  // Unlike the other routes through a module, these keep the mark.
  void OwnStationMark(OpenParameter& image) override { MainUnit::OwnStationMark(image); }
};

class ZTCommunicationUNITSerialYHmiVF : public SerialHmiLink<ZTCommunicationUNITSerialPlcVF> {
 public:
  using Base = SerialHmiLink<ZTCommunicationUNITSerialPlcVF>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_UNSUPPORTED(RemoteReset, 1)
  ZT_UNSUPPORTED(RemoteSystemReset, 1)
  ZT_UNSUPPORTED(RemoteEnableCheck, 2)
};

// One of the last two at a T-series station.
template <class Base>
class SerialTnToVFLink : public Base {
 public:
  using Base::Base;
  ZT_FORWARD(SendReceive, 2, SendReceiveTnToVF)
};

class ZTCommunicationUNITUsbPlcTnToVF : public VFOperationSet<ZTCommunicationUNITUsbPlcTnToVn> {
 public:
  using Base = VFOperationSet<ZTCommunicationUNITUsbPlcTnToVn>;
  using Base::Base;

  ZT_SERVE(Open);
  ZT_FORWARD(FrameFinish, 2, FrameFinishVF)
  Result SendReceive(uint32_t replyOffset, uint32_t frameLength) override;
  Result SendReceiveOnce(uint32_t replyOffset, uint32_t frameLength) override;

 protected:
  Result Identify(const LinkCheckReply& link) override;
  Result Reidentify(const LinkCheckReply& link) override;
};

// On a controller's own Ethernet port, where replies are checked whatever the footer's flags.
template <class Parent, class Base = VFOperationSet<Parent>>
class EtherVFLink : public Base {
 public:
  using Base::Base;

  // Without the wait for the port to come back.
  ZT_REDIRECT(RemoteReset, 1, MainUnit::RemoteReset)
  ZT_FORWARD(OpenStepHook, 0, OpenVF)
  ZT_FORWARD(ResponseCheckHook, 0, APFooterCheck)

  Result FrameFinish(const RequestArea& area, uint32_t& frameLength) override {
    RequestKeep(*this, area);
    RequestArea grown = area;
    ZT_TRY(FrameEncloseVF(*this, grown));
    frameLength = grown.End();
    return Success;
  }
};

}  // namespace ztunit

// Routes over USB.
#include "protocol/main/real_time_monitor.h"
#include "routes/factory.h"
#include "routes/links/failover.h"
#include "routes/links/line_tn.h"
#include "routes/links/usb.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITUsbPlcTnToVnHK = VnHKOperationSet<ZTCommunicationUNITUsbPlcTnToVn>;

class ZTCommunicationUNITUsbPlcTn : public TnOperationSet<LineTnLink<ZTCommunicationUNITUsbPlcTnToVnHK>> {
 public:
  using Base = TnOperationSet;
  using Base::Base;

  ZT_FORWARD(RealTimeMonGetBufferSize, 1, RealTimeMonGetBufferSizeCommand)
};

using ZTCommunicationUNITUsbPlcTFU1 = TFU1OperationSet<ZTCommunicationUNITUsbPlcTn>;
using ZTCommunicationUNITUsbPlcWToTn = ZTCommunicationUNITUsbPlcTn;
using ZTCommunicationUNITUsbPlcWToTFU1 = ZTCommunicationUNITUsbPlcTFU1;
using ZTCommunicationUNITUsbPlcTnToVnZ = VnZOperationSet<ZTCommunicationUNITUsbPlcTnToVnHK>;
using ZTCommunicationUNITUsbPlcTnToV0K = V0KOperationSet<ZTCommunicationUNITUsbPlcTnToVnHK>;
using ZTCommunicationUNITUsbPlcTnToVnKR =
    VnKROperationSet<LineFailover<ZTCommunicationUNITUsbPlcTnToVn, IsUsbLineLoss>>;
using ZTCommunicationUNITUsbPlcTnToVnMotion = MotionOperationSet<UsbRelayUnit>;
using ZTCommunicationUNITUsbPlcTnToVnGeneralController =
    LineGeneralControllerSet<LineTnLink<ZTCommunicationUNITUsbPlcTnToVnMotion>>;
using ZTCommunicationUNITUsbPlcTnToVRU1 = VRU1ShortOperationSet<ZTCommunicationUNITUsbPlcTnToVn>;
using ZTCommunicationUNITUsbPlcVnHK = VnHKOperationSet<ZTCommunicationUNITUsbPlcVn>;
using ZTCommunicationUNITUsbPlcVnToTn = TnOperationSet<LineTnLink<ZTCommunicationUNITUsbPlcVnHK>>;
using ZTCommunicationUNITUsbPlcVnToTFU1 = TFU1OperationSet<ZTCommunicationUNITUsbPlcVnToTn>;

}  // namespace ztunit

ZT_FACTORY(UsbPlcTnToVnHK)
ZT_FACTORY(UsbPlcTn)
ZT_FACTORY(UsbPlcTFU1)
ZT_FACTORY(UsbPlcWToTn)
ZT_FACTORY(UsbPlcWToTFU1)
ZT_FACTORY(UsbPlcTnToVnZ)
ZT_FACTORY(UsbPlcTnToV0K)
ZT_FACTORY(UsbPlcTnToVnKR)
ZT_FACTORY(UsbPlcTnToVnMotion)
ZT_FACTORY(UsbPlcTnToVnGeneralController)
ZT_FACTORY(UsbPlcTnToVRU1)
ZT_FACTORY(UsbPlcTnToVF)
ZT_FACTORY(UsbPlcVnToTn)
ZT_FACTORY(UsbPlcVnToTFU1)
ZT_FACTORY(UsbPlcTnToVn)

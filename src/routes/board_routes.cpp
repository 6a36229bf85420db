// Routes over the network boards.
#include "routes/factory.h"
#include "routes/links/vxs.h"
#include "routes/links/xnet.h"

namespace ztunit {

// The forms of a VnHK controller that do not pass the Vxs board.
template <class Base>
class VxsExceptions : public Base {
 public:
  using Base::Base;

  ZT_UNSUPPORTED(IPCommunicationTest, 8)
  ZT_UNSUPPORTED(DisconnectStationGetCCIEF, 3)
  ZT_UNSUPPORTED(DeleteDisconnectStationCCIEF, 1)
  ZT_UNSUPPORTED(SelectStInformationGetCCIEF2, 4)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEFAll2, 3)
  ZT_UNSUPPORTED(SelectStInformationGetCCIEFEX, 4)
  ZT_UNSUPPORTED(ConfigurationMonitorInformationGetCCIEFAll3, 3)
  ZT_UNSUPPORTED(SLMPDataSendReceive, 5)
  ZT_UNSUPPORTED(SLMPRelayDataSendReceive, 8)
};

using ZTCommunicationUNITXnetVnHK = VnHKOperationSet<ZTCommunicationUNITXnetVn>;
using ZTCommunicationUNITXnetTn = TnOperationSet<ZTCommunicationUNITXnetVnHK>;
using ZTCommunicationUNITXnetTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetTn>;
using ZTCommunicationUNITXnetpVnHK = VnHKOperationSet<ZTCommunicationUNITXnetpVn>;
using ZTCommunicationUNITXnetpTn = TnOperationSet<ZTCommunicationUNITXnetpVnHK>;
using ZTCommunicationUNITXnetpTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetpTn>;
using ZTCommunicationUNITXnetkVnHK = VnHKOperationSet<ZTCommunicationUNITXnetkVn>;
using ZTCommunicationUNITXnetkTn = TnOperationSet<ZTCommunicationUNITXnetkVnHK>;
using ZTCommunicationUNITXnetkTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetkTn>;
using ZTCommunicationUNITVxsToTn = TnOperationSet<VxsExceptions<VnHKForms<ZTCommunicationUNITVxs>>>;

}  // namespace ztunit

ZT_FACTORY(XnetTn)
ZT_FACTORY(XnetTFU1)
ZT_FACTORY(XnetpTn)
ZT_FACTORY(XnetpTFU1)
ZT_FACTORY(XnetkTn)
ZT_FACTORY(XnetkTFU1)
ZT_FACTORY(VxsToTn)

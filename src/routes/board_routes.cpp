// Routes over the network boards.
#include "routes/factory.h"
#include "routes/links/vxs.h"
#include "routes/links/xnet.h"

namespace ztunit {

using ZTCommunicationUNITXnetVnHK = VnHKOperationSet<ZTCommunicationUNITXnetVn>;
using ZTCommunicationUNITXnetTn = TnOperationSet<ZTCommunicationUNITXnetVnHK>;
using ZTCommunicationUNITXnetTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetTn>;
using ZTCommunicationUNITXnetpVnHK = VnHKOperationSet<ZTCommunicationUNITXnetpVn>;
using ZTCommunicationUNITXnetpTn = TnOperationSet<ZTCommunicationUNITXnetpVnHK>;
using ZTCommunicationUNITXnetpTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetpTn>;
using ZTCommunicationUNITXnetkVnHK = VnHKOperationSet<ZTCommunicationUNITXnetkVn>;
using ZTCommunicationUNITXnetkTn = TnOperationSet<ZTCommunicationUNITXnetkVnHK>;
using ZTCommunicationUNITXnetkTFU1 = TFU1OperationSet<ZTCommunicationUNITXnetkTn>;
using ZTCommunicationUNITVxsToTn = TnOperationSet<VnHKForms<ZTCommunicationUNITVxs>>;

}  // namespace ztunit

ZT_FACTORY(XnetTn)
ZT_FACTORY(XnetTFU1)
ZT_FACTORY(XnetpTn)
ZT_FACTORY(XnetpTFU1)
ZT_FACTORY(XnetkTn)
ZT_FACTORY(XnetkTFU1)
ZT_FACTORY(VxsToTn)

// Routes through an Ethernet module.
#include "routes/factory.h"
#include "routes/links/ether_module.h"
#include "routes/links/ether_tn.h"

namespace ztunit {

using ZTCommunicationUNITEtherVEU1VnHK = EtherModuleSlmp<VnHKOperationSet<ZTCommunicationUNITEtherVEU1Vn>>;
using ZTCommunicationUNITEtherVEU1VnToTn = TnOperationSet<EtherTnLink<ZTCommunicationUNITEtherVEU1VnHK>>;
using ZTCommunicationUNITEtherVEU1VnToTFU1 = TFU1OperationSet<ZTCommunicationUNITEtherVEU1VnToTn>;
using ZTCommunicationUNITEtherWEU2WToTn = WRouteSet<ZTCommunicationUNITEtherVEU1VnToTn>;
using ZTCommunicationUNITEtherWEU2WToTFU1 = WRouteSet<ZTCommunicationUNITEtherVEU1VnToTFU1>;

}  // namespace ztunit

ZT_FACTORY(EtherVEU1VnToTn)
ZT_FACTORY(EtherVEU1VnToTFU1)
ZT_FACTORY(EtherWEU2WToTn)
ZT_FACTORY(EtherWEU2WToTFU1)

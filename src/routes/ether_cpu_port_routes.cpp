// Routes through a controller's own Ethernet port.
#include "routes/factory.h"
#include "routes/links/ether_cpu_port.h"
#include "routes/links/ether_tn.h"
#include "routes/links/ether_vny.h"
#include "routes/links/failover.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITEtherPlcTnToVnHK = VnHKOperationSet<ZTCommunicationUNITEtherPlcTnToVn>;
using ZTCommunicationUNITEtherPlcTn = TnOperationSet<EtherTnLink<ZTCommunicationUNITEtherPlcTnToVnHK>>;
using ZTCommunicationUNITEtherPlcTnToTFU1 = TFU1OperationSet<ZTCommunicationUNITEtherPlcTn>;
using ZTCommunicationUNITEtherPlcWToTn = WRouteSet<ZTCommunicationUNITEtherPlcTn>;
using ZTCommunicationUNITEtherPlcWToTFU1 = WRouteSet<ZTCommunicationUNITEtherPlcTnToTFU1>;
using ZTCommunicationUNITEtherPlcTnToVnZ = VnZOperationSet<ZTCommunicationUNITEtherPlcTnToVnHK>;
using ZTCommunicationUNITEtherPlcTnToV0K = V0KOperationSet<ZTCommunicationUNITEtherPlcTnToVnHK>;
using ZTCommunicationUNITEtherPlcTnToVnKR = VnKROperationSet<EtherFailover<ZTCommunicationUNITEtherPlcTnToVn>>;
using ZTCommunicationUNITEtherPlcTnToVnMotion = MotionOperationSet<ZTCommunicationUNITEtherPlcTnToVn>;
using ZTCommunicationUNITEtherPlcTnToVnGeneralController =
    EtherGeneralControllerSet<ZTCommunicationUNITEtherPlcTnToVnMotion>;
using ZTCommunicationUNITEtherPlcTnToVRU1 = VRU1ShortOperationSet<ZTCommunicationUNITEtherPlcTnToVn>;
using ZTCommunicationUNITEtherPlcTnToVF = EtherVFLink<ZTCommunicationUNITEtherPlcTnToVn>;

}  // namespace ztunit

ZT_FACTORY(EtherPlcTnToVnHK)
ZT_FACTORY(EtherPlcTn)
ZT_FACTORY(EtherPlcTnToTFU1)
ZT_FACTORY(EtherPlcWToTn)
ZT_FACTORY(EtherPlcWToTFU1)
ZT_FACTORY(EtherPlcTnToVnZ)
ZT_FACTORY(EtherPlcTnToV0K)
ZT_FACTORY(EtherPlcTnToVnKR)
ZT_FACTORY(EtherPlcTnToVnMotion)
ZT_FACTORY(EtherPlcTnToVnGeneralController)
ZT_FACTORY(EtherPlcTnToVRU1)
ZT_FACTORY(EtherPlcTnToVF)
ZT_FACTORY(EtherPlcTnToVn)
ZT_FACTORY(EtherPlcTnToVnY)

// Routes over a direct Ethernet connection.
#include "routes/factory.h"
#include "routes/links/ether_direct.h"
#include "routes/links/ether_tn.h"
#include "routes/links/ether_vny.h"
#include "routes/links/failover.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITEtherDirectPlcTnToVn = EtherDirectLink<ZTCommunicationUNITEtherPlcTnToVn>;
using ZTCommunicationUNITEtherDirectPlcTnToVnHK = VnHKOperationSet<ZTCommunicationUNITEtherDirectPlcTnToVn>;
using ZTCommunicationUNITEtherDirectPlcTn =
    TnOperationSet<EtherDirectTnLink<VnHKForms<ZTCommunicationUNITEtherDirectPlcTnToVn>>>;
using ZTCommunicationUNITEtherDirectPlcTnToTFU1 = TFU1OperationSet<ZTCommunicationUNITEtherDirectPlcTn>;
using ZTCommunicationUNITEtherDirectPlcWToTn = WRouteSet<ZTCommunicationUNITEtherDirectPlcTn>;
using ZTCommunicationUNITEtherDirectPlcWToTFU1 = WRouteSet<ZTCommunicationUNITEtherDirectPlcTnToTFU1>;
using ZTCommunicationUNITEtherDirectPlcTnToVnZ = VnZOperationSet<ZTCommunicationUNITEtherDirectPlcTnToVnHK>;
using ZTCommunicationUNITEtherDirectPlcTnToV0K = V0KOperationSet<ZTCommunicationUNITEtherDirectPlcTn>;
using ZTCommunicationUNITEtherDirectPlcTnToVnKR =
    VnKROperationSet<EtherFailover<ZTCommunicationUNITEtherDirectPlcTnToVn>>;
using ZTCommunicationUNITEtherDirectPlcTnToVnMotion = MotionOperationSet<ZTCommunicationUNITEtherDirectPlcTnToVn>;
using ZTCommunicationUNITEtherDirectPlcTnToVnGeneralController =
    EtherGeneralControllerSet<ZTCommunicationUNITEtherDirectPlcTnToVnMotion>;
using ZTCommunicationUNITEtherDirectPlcTnToVRU1 = VRU1ShortOperationSet<ZTCommunicationUNITEtherDirectPlcTnToVn>;
using ZTCommunicationUNITEtherDirectPlcTnToVF = EtherVFLink<ZTCommunicationUNITEtherDirectPlcTnToVn>;

}  // namespace ztunit

ZT_FACTORY(EtherDirectPlcTnToVn)
ZT_FACTORY(EtherDirectPlcTnToVnHK)
ZT_FACTORY(EtherDirectPlcTn)
ZT_FACTORY(EtherDirectPlcTnToTFU1)
ZT_FACTORY(EtherDirectPlcWToTn)
ZT_FACTORY(EtherDirectPlcWToTFU1)
ZT_FACTORY(EtherDirectPlcTnToVnZ)
ZT_FACTORY(EtherDirectPlcTnToV0K)
ZT_FACTORY(EtherDirectPlcTnToVnKR)
ZT_FACTORY(EtherDirectPlcTnToVnMotion)
ZT_FACTORY(EtherDirectPlcTnToVnGeneralController)
ZT_FACTORY(EtherDirectPlcTnToVRU1)
ZT_FACTORY(EtherDirectPlcTnToVF)
ZT_FACTORY(EtherDirectPlcTnToVnY)

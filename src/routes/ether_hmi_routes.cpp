// Routes through a relaying device on Ethernet.
#include "routes/factory.h"
#include "routes/links/ether_hmi.h"
#include "routes/links/hmi_failover.h"

namespace ztunit {

using ZTCommunicationUNITEtherHmiTnToVn = ZTCommunicationUNITEtherHmiVn;
using ZTCommunicationUNITEtherHmiTnToVnHK = VnHKOperationSet<ZTCommunicationUNITEtherHmiTnToVn>;
using ZTCommunicationUNITEtherHmiTn = TnOperationSet<ZTCommunicationUNITEtherHmiTnToVnHK>;
using ZTCommunicationUNITEtherHmiTnToTFU1 = TFU1OperationSet<ZTCommunicationUNITEtherHmiTn>;
using ZTCommunicationUNITEtherHmiWToTn = ZTCommunicationUNITEtherHmiTn;
using ZTCommunicationUNITEtherHmiWToTFU1 = ZTCommunicationUNITEtherHmiTnToTFU1;
using ZTCommunicationUNITEtherHmiTnToVnZ = VnZOperationSet<ZTCommunicationUNITEtherHmiTnToVnHK>;
using ZTCommunicationUNITEtherHmiTnToV0K = V0KOperationSet<ZTCommunicationUNITEtherHmiTnToVnHK>;
using ZTCommunicationUNITEtherHmiTnToVnMotion = MotionOperationSet<ZTCommunicationUNITEtherHmiTnToVn>;
using ZTCommunicationUNITEtherHmiTnToVRU1 = ZTCommunicationUNITEtherHmiVRU1;
using ZTCommunicationUNITEtherHmiVnHK = VnHKOperationSet<ZTCommunicationUNITEtherHmiVn>;
using ZTCommunicationUNITEtherHmiVnToTn = TnOperationSet<ZTCommunicationUNITEtherHmiVnHK>;
using ZTCommunicationUNITEtherHmiVnToTFU1 = TFU1OperationSet<ZTCommunicationUNITEtherHmiVnToTn>;

}  // namespace ztunit

ZT_FACTORY(EtherHmiTnToVn)
ZT_FACTORY(EtherHmiTnToVnHK)
ZT_FACTORY(EtherHmiTn)
ZT_FACTORY(EtherHmiTnToTFU1)
ZT_FACTORY(EtherHmiWToTn)
ZT_FACTORY(EtherHmiWToTFU1)
ZT_FACTORY(EtherHmiTnToVnZ)
ZT_FACTORY(EtherHmiTnToV0K)
ZT_FACTORY(EtherHmiTnToVnKR)
ZT_FACTORY(EtherHmiTnToVnMotion)
ZT_FACTORY(EtherHmiTnToVRU1)
ZT_FACTORY(EtherHmiVnToTn)
ZT_FACTORY(EtherHmiVnToTFU1)

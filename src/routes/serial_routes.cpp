// Routes over the CPU's own serial port, whose link is the main layer's.
#include "routes/factory.h"
#include "routes/links/failover.h"
#include "routes/links/line_tn.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITSerialPlcTnToVn = MainUnit;
using ZTCommunicationUNITSerialPlcTnToVnHK = VnHKOperationSet<ZTCommunicationUNITSerialPlcTnToVn>;
using ZTCommunicationUNITSerialPlcTn = TnOperationSet<LineTnLink<ZTCommunicationUNITSerialPlcTnToVnHK>>;
using ZTCommunicationUNITSerialPlcTnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialPlcTn>;
using ZTCommunicationUNITSerialPlcTnToVnZ = VnZOperationSet<ZTCommunicationUNITSerialPlcTnToVnHK>;
using ZTCommunicationUNITSerialPlcTnToV0K = V0KOperationSet<ZTCommunicationUNITSerialPlcTnToVnHK>;
using ZTCommunicationUNITSerialPlcTnToVnKR = VnKROperationSet<LineFailover<ZTCommunicationUNITSerialPlcTnToVn>>;
using ZTCommunicationUNITSerialPlcTnToVnMotion = MotionOperationSet<ZTCommunicationUNITSerialPlcTnToVn>;
using ZTCommunicationUNITSerialPlcTnToVnGeneralController =
    LineGeneralControllerSet<ZTCommunicationUNITSerialPlcTnToVnMotion>;
using ZTCommunicationUNITSerialPlcTnToVRU1 = VRU1OperationSet<ZTCommunicationUNITSerialPlcTnToVn>;
using ZTCommunicationUNITSerialPlcVnHK = VnHKOperationSet<MainUnit>;
using ZTCommunicationUNITSerialPlcVnToTn = TnOperationSet<LineTnLink<ZTCommunicationUNITSerialPlcVnHK>>;
using ZTCommunicationUNITSerialPlcVnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialPlcVnToTn>;

}  // namespace ztunit

ZT_FACTORY(SerialPlcTnToVn)
ZT_FACTORY(SerialPlcTnToVnHK)
ZT_FACTORY(SerialPlcTn)
ZT_FACTORY(SerialPlcTnToTFU1)
ZT_FACTORY(SerialPlcTnToVnZ)
ZT_FACTORY(SerialPlcTnToV0K)
ZT_FACTORY(SerialPlcTnToVnKR)
ZT_FACTORY(SerialPlcTnToVnMotion)
ZT_FACTORY(SerialPlcTnToVnGeneralController)
ZT_FACTORY(SerialPlcTnToVRU1)
ZT_FACTORY(SerialPlcTnToVF)
ZT_FACTORY(SerialPlcVnToTn)
ZT_FACTORY(SerialPlcVnToTFU1)

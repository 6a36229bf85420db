// Routes through a serial communication module.
#include "routes/factory.h"
#include "routes/links/failover.h"
#include "routes/links/serial_module.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITSerialVSU1Vn = SerialModuleLink<MainUnit>;
using ZTCommunicationUNITSerialTSU1TnToVn = SerialModuleLink<MainUnit>;
using ZTCommunicationUNITSerialTSU1TnToVnHK = VnHKOperationSet<ZTCommunicationUNITSerialTSU1TnToVn>;
using ZTCommunicationUNITSerialTSU1Tn = TnOperationSet<ZTCommunicationUNITSerialTSU1TnToVnHK>;
using ZTCommunicationUNITSerialTSU1TnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialTSU1Tn>;
using ZTCommunicationUNITSerialTSU1TnToVnZ = VnZOperationSet<ZTCommunicationUNITSerialTSU1TnToVnHK>;
using ZTCommunicationUNITSerialTSU1TnToV0K = V0KOperationSet<ZTCommunicationUNITSerialTSU1TnToVnHK>;
using ZTCommunicationUNITSerialTSU1TnToVnKR = VnKROperationSet<LineFailover<ZTCommunicationUNITSerialTSU1TnToVn>>;
using ZTCommunicationUNITSerialTSU1TnToVnMotion = MotionOperationSet<ZTCommunicationUNITSerialTSU1TnToVn>;
using ZTCommunicationUNITSerialTSU1TnToVnGeneralController =
    GeneralControllerOperationSet<ZTCommunicationUNITSerialTSU1TnToVnMotion>;
using ZTCommunicationUNITSerialTSU1TnToVRU1 = VRU1ShortOperationSet<ZTCommunicationUNITSerialTSU1TnToVn>;
using ZTCommunicationUNITSerialTSU1TnToVF = SerialTnToVFLink<ZTCommunicationUNITSerialVSU1VnToVF>;
using ZTCommunicationUNITSerialVSU1VnHK = VnHKOperationSet<ZTCommunicationUNITSerialVSU1Vn>;
using ZTCommunicationUNITSerialVSU1VnToTn = TnOperationSet<ZTCommunicationUNITSerialVSU1VnHK>;
using ZTCommunicationUNITSerialVSU1VnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialVSU1VnToTn>;
using ZTCommunicationUNITSerialWSU1WToTn = ZTCommunicationUNITSerialTSU1Tn;
using ZTCommunicationUNITSerialWSU1WToTFU1 = ZTCommunicationUNITSerialTSU1TnToTFU1;

}  // namespace ztunit

ZT_FACTORY(SerialTSU1TnToVn)
ZT_FACTORY(SerialTSU1TnToVnHK)
ZT_FACTORY(SerialTSU1Tn)
ZT_FACTORY(SerialTSU1TnToTFU1)
ZT_FACTORY(SerialTSU1TnToVnZ)
ZT_FACTORY(SerialTSU1TnToV0K)
ZT_FACTORY(SerialTSU1TnToVnKR)
ZT_FACTORY(SerialTSU1TnToVnMotion)
ZT_FACTORY(SerialTSU1TnToVnGeneralController)
ZT_FACTORY(SerialTSU1TnToVRU1)
ZT_FACTORY(SerialTSU1TnToVF)
ZT_FACTORY(SerialVSU1VnToTn)
ZT_FACTORY(SerialVSU1VnToTFU1)
ZT_FACTORY(SerialWSU1WToTn)
ZT_FACTORY(SerialWSU1WToTFU1)

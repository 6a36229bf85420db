// Routes through a relaying device on a serial line.
#include "routes/factory.h"
#include "routes/links/hmi_failover.h"
#include "routes/links/serial_hmi.h"
#include "routes/links/vf.h"

namespace ztunit {

using ZTCommunicationUNITSerialYHmiTnToVn = ZTCommunicationUNITSerialYHmiVn;
using ZTCommunicationUNITSerialYHmiTnToVnHK = VnHKOperationSet<ZTCommunicationUNITSerialYHmiTnToVn>;
using ZTCommunicationUNITSerialYHmiTn = TnOperationSet<ZTCommunicationUNITSerialYHmiTnToVnHK>;
using ZTCommunicationUNITSerialYHmiTnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialYHmiTn>;
using ZTCommunicationUNITSerialYHmiWToTn = ZTCommunicationUNITSerialYHmiTn;
using ZTCommunicationUNITSerialYHmiWToTFU1 = ZTCommunicationUNITSerialYHmiTnToTFU1;
using ZTCommunicationUNITSerialYHmiTnToVnZ = VnZOperationSet<ZTCommunicationUNITSerialYHmiTnToVnHK>;
using ZTCommunicationUNITSerialYHmiTnToV0K = V0KOperationSet<ZTCommunicationUNITSerialYHmiTnToVnHK>;
using ZTCommunicationUNITSerialYHmiTnToVnMotion = MotionOperationSet<ZTCommunicationUNITSerialYHmiTnToVn>;
using ZTCommunicationUNITSerialYHmiTnToVnGeneralController =
    GeneralControllerOperationSet<ZTCommunicationUNITSerialYHmiTnToVnMotion>;
using ZTCommunicationUNITSerialYHmiTnToVRU1 = ZTCommunicationUNITSerialYHmiVRU1;
using ZTCommunicationUNITSerialYHmiTnToVF = SerialTnToVFLink<ZTCommunicationUNITSerialYHmiVF>;
using ZTCommunicationUNITSerialYHmiVnHK = VnHKOperationSet<ZTCommunicationUNITSerialYHmiVn>;
using ZTCommunicationUNITSerialYHmiVnToTn = TnOperationSet<ZTCommunicationUNITSerialYHmiVnHK>;
using ZTCommunicationUNITSerialYHmiVnToTFU1 = TFU1OperationSet<ZTCommunicationUNITSerialYHmiVnToTn>;

}  // namespace ztunit

ZT_FACTORY(SerialYHmiTnToVn)
ZT_FACTORY(SerialYHmiTnToVnHK)
ZT_FACTORY(SerialYHmiTn)
ZT_FACTORY(SerialYHmiTnToTFU1)
ZT_FACTORY(SerialYHmiWToTn)
ZT_FACTORY(SerialYHmiWToTFU1)
ZT_FACTORY(SerialYHmiTnToVnZ)
ZT_FACTORY(SerialYHmiTnToV0K)
ZT_FACTORY(SerialYHmiTnToVnKR)
ZT_FACTORY(SerialYHmiTnToVnMotion)
ZT_FACTORY(SerialYHmiTnToVnGeneralController)
ZT_FACTORY(SerialYHmiTnToVRU1)
ZT_FACTORY(SerialYHmiTnToVF)
ZT_FACTORY(SerialYHmiVnToTn)
ZT_FACTORY(SerialYHmiVnToTFU1)

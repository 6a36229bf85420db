// The two protocol layers by their short names, for headers that only pass them on.
#pragma once

namespace ztunit {

class ZTCommunicationUNITSerialPlcVnY;
class ZTCommunicationUNITSerialPlcVn;
using CompatUnit = ZTCommunicationUNITSerialPlcVnY;
using MainUnit = ZTCommunicationUNITSerialPlcVn;

}  // namespace ztunit

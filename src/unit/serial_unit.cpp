#include "unit/serial_unit.h"

namespace ztunit {

Result ZTCommunicationUNITSerial::Open(OpenParameter* parameter) {
  CommTimeout = parameter->TimeOut;
  parameter->BufferSize = CommBufferSizeGet();
  ZT_TRY(PortProxy.Open(parameter));
  const Result result = ZTCommunicationUNIT::Open(parameter);
  if (result != Success) PortProxy.Close();
  return result;
}

// While the PORT module refuses to close, the unit stays open, so that the host can try again.
Result ZTCommunicationUNITSerial::Close() {
  ZT_TRY(PortProxy.Close());
  return ZTCommunicationUNIT::Close();
}

Result ZTCommunicationUNITSerial::RouteOpen(uint8_t network, uint8_t station, uint8_t moduleStation,
                                            OpenParameter* parameter) {
  ZT_TRY(PortProxy.RouteOpen(parameter));
  return ZTCommunicationUNIT::RouteOpen(network, station, moduleStation, parameter);
}

Result ZTCommunicationUNITSerial::BaudrateStatusRead(uint32_t* baudRate, uint32_t* state) {
  ZT_TRY(PortProxy.BaudRateGet(baudRate));
  *state = 0;
  Status.Complete();
  return Success;
}

Result ZTCommunicationUNITSerial::WaitingCountWrite(uint32_t milliseconds) {
  WaitingCount = milliseconds;
  return Success;
}

Result ZTCommunicationUNITSerial::DataSendReceive(int32_t length, const void* data, int32_t* replyLength, void* reply) {
  if (length < 0 || *replyLength < 0) return UNIT_E_SIZE;
  PortProxy.ChangeCommTimeout(CommTimeout);
  if (length > 0) ZT_TRY(PortProxy.DataSend(data, length));
  if (*replyLength > 0) ZT_TRY(PortProxy.DataReceive(reply, reinterpret_cast<uint32_t*>(replyLength)));
  Status.Progress = 100;
  return Success;
}

Result ZTCommunicationUNITSerial::RetryCountRead(uint32_t* count) { return PortProxy.RetryCountRead(count); }
Result ZTCommunicationUNITSerial::RetryCountWrite(uint32_t count) { return PortProxy.RetryCountWrite(count); }

Result ZTCommunicationUNITSerial::GSMTimeoutSet(const OpenParameter*) {
  GsmTimeout = 0;
  return Success;
}

}  // namespace ztunit

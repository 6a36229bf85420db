#pragma once

#include "unit/unit.h"

namespace ztunit {

// Ties the unit to its transport: the PORT module opens before the buffers exist and closes before they go.
class ZTCommunicationUNITSerial : public ZTCommunicationUNIT {
 public:
  using ZTCommunicationUNIT::ZTCommunicationUNIT;

  ZT_SERVE(Open);
  ZT_SERVE(Close);
  ZT_SERVE(BaudrateStatusRead);
  ZT_SERVE(WaitingCountWrite);
  ZT_SERVE(DataSendReceive);
  ZT_SERVE(RetryCountRead);
  ZT_SERVE(RetryCountWrite);

  Result RouteOpen(uint8_t network, uint8_t station, uint8_t moduleStation, OpenParameter* parameter) override;

  // Ends an Open whose PORT module is open already: a failure closes both again and is passed on.
  Result CloseOnFailure(Result result) {
    if (result != Success) ZTCommunicationUNITSerial::Close();
    return result;
  }

  virtual Result GSMTimeoutSet(const OpenParameter* parameter);

  // Milliseconds, all three.
  uint32_t CommTimeout = 0;   // of the last Open
  uint32_t WaitingCount = 0;  // pause before a request with an invalid reply is sent again; 0: it is not
  uint32_t GsmTimeout = 0;    // added to the time-outs of link checks
};

}  // namespace ztunit

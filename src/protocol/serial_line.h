// A serial line as the PORT module offers it: its flags, its modem lines and its bytes.
#pragma once

#include "base/bytes.h"
#include "modules/port_module.h"

namespace ztunit {

// The PORT module's communication flags before and after a turn on the line.
void LineFlagsRaise(PortModule port);
void LineFlagsLower(PortModule port);

// UNIT_E_LINE_MODEM while neither CTS nor DSR is on.
Result ModemStatusCheck(PortModule port);

// Runs `step()` between the flags. Dead modem lines end the turn at once and leave the flags raised.
template <class Step>
Result LineTurn(PortModule port, Step step) {
  LineFlagsRaise(port);
  ZT_TRY(ModemStatusCheck(port));
  const Result result = step();
  LineFlagsLower(port);
  return result;
}

inline Result BytesSend(PortModule port, ByteView bytes) {
  return port.DataSend(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

// One receive. A count beyond the room is UNIT_E_REPLY_INVALID.
Result MessageReceive(PortModule port, ByteSpan room, ByteView& message);

// Receives until `bytes` is full.
Result BytesReceive(PortModule port, ByteSpan bytes);

// Receives one DLE frame into `buffer`, undoubled and with its footer, and reads nothing behind it.
Result DleFrameReceive(PortModule port, ByteSpan buffer, ByteView& frame);

}  // namespace ztunit

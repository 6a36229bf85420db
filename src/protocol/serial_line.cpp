#include "protocol/serial_line.h"

#include "protocol/dle.h"

namespace ztunit {

void LineFlagsRaise(PortModule port) {
  port.SetCommunicationFlag(5);
  port.SetCommunicationFlag(3);
}

void LineFlagsLower(PortModule port) {
  port.SetCommunicationFlag(6);
  port.SetCommunicationFlag(4);
}

Result ModemStatusCheck(PortModule port) {
  uint32_t status = 0;
  ZT_TRY(port.CommModemStatusGet(&status));
  return (status & (PORT_MODEM_CTS | PORT_MODEM_DSR)) != 0 ? Success : UNIT_E_LINE_MODEM;
}

Result MessageReceive(PortModule port, ByteSpan room, ByteView& message) {
  auto count = static_cast<uint32_t>(room.size());
  ZT_TRY(port.DataReceive(room.data(), &count));
  if (count > room.size()) return UNIT_E_REPLY_INVALID;
  message = room.first(count);
  return Success;
}

Result BytesReceive(PortModule port, ByteSpan bytes) {
  while (!bytes.empty()) {
    ByteView received;
    ZT_TRY(MessageReceive(port, bytes, received));
    if (received.empty()) return UNIT_E_REPLY_INVALID;
    bytes = bytes.subspan(received.size());
  }
  return Success;
}

Result DleFrameReceive(PortModule port, ByteSpan buffer, ByteView& frame) {
  DleDecoder decoder(buffer);
  while (!decoder.Complete()) {
    uint8_t pair[2];
    const ByteSpan bytes(pair, decoder.Wanted());
    ZT_TRY(BytesReceive(port, bytes));
    for (const uint8_t byte : bytes) ZT_TRY(decoder.Put(byte));
  }
  frame = buffer.first(decoder.Size());
  return Success;
}

}  // namespace ztunit

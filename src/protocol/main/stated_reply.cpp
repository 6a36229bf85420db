#include "protocol/main/stated_reply.h"

#include "protocol/main/main_unit.h"

namespace ztunit {

Result StatedReplyData(MainUnit& unit, const Request& request, ByteView& data) {
  uint32_t kindOffset = 0;
  ZT_TRY(unit.HeaderProxy.HeaderSizeGetVn(&kindOffset));

  // The length word counts from the kind; the byte two behind the kind counts the rest of the header, itself included.
  Reader header(unit.FrameBuffer, kindOffset - 2);
  const uint32_t length = header.U16();
  const uint32_t headerSize = 2 + header.Skip(2).U8();
  ZT_TRY(header.Check());

  Reader reply = request.Reply();
  data = reply.Bytes(length - headerSize - field::Data);
  return reply.Check();
}

}  // namespace ztunit

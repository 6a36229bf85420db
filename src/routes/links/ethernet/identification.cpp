#include "routes/links/ethernet/identification.h"

#include "protocol/reader.h"
#include "protocol/writer.h"

namespace ztunit::ethernet {
namespace {

// The port's answers have the reply bit in their series code, and repeat the request's code behind the prefix.
bool IsModelReply(ByteView frame) {
  return Holds(frame, PrefixSize, 1) && frame[0] == (LinkRequestSeries | ReplyBit) &&
         frame[PrefixSize] == static_cast<uint8_t>(LinkRequest::Model);
}

// A late reply to another request may come first.
Result ModelReplyReceive(CompatUnit& unit, ByteView& frame) {
  for (uint32_t other = 0; other < ForeignRepliesMax; ++other) {
    ZT_TRY(unit.TransportDataReceive(frame));
    if (IsModelReply(frame)) return Success;
  }
  return UNIT_E_REPLY_INVALID;
}

}  // namespace

Result LinkRequestWrite(CompatUnit& unit, LinkRequest request) {
  ZT_TRY(unit.OpenCheck());
  return Writer(unit.FrameBuffer).U8(LinkRequestSeries).U16(0).Put(request).Check();
}

Result CpuModelReadEther(CompatUnit& unit, const OpenParameter& parameter, ModelTest challenges, ModelReply& model) {
  ZT_TRY(LinkRequestWrite(unit, LinkRequest::Model));
  Connection connection(unit, TransportChannel(unit, parameter));
  ZT_TRY(connection.Open());
  ZT_TRY(unit.TransportDataSend(LinkRequestSize));
  ByteView frame;
  ZT_TRY(ModelReplyReceive(unit, frame));
  ZT_TRY(connection.Close());

  Reader reply(frame, LinkRequestSize);
  ZT_TRY(reply.Read(model.ModelCode));
  if (!challenges(model.ModelCode)) return Success;
  const uint32_t length = reply.U16();
  return reply.At(PrefixSize + length).Read(model.Mode, model.Challenge);
}

}  // namespace ztunit::ethernet

#include "standins/port/frames.h"

#include <algorithm>

#include "standins/common/extension.h"
#include "standins/common/sum.h"
#include "standins/port/session.h"

namespace ztunit::standin {
namespace {

const char* AreaRead(const Link& link, ByteView area, Command& command) {
  if (area.size() < 4) return "no command";
  Fields fields(area);
  command.Code = static_cast<uint16_t>(area[0] << 8 | area[1]);
  command.Serial = fields.Skip(2).U16();
  command.Argument = fields.U16();
  command.Size = area.size();

  if (link.AccessFooter && ExtensionWord + command.Argument + AccessFooterSize == area.size()) {
    command.Size = ExtensionWord + command.Argument;
    command.AccessFooter.assign(area.begin() + command.Size, area.end() - 2);
    command.Argument = 0;
  } else if (const std::optional<Extension> extension = ExtensionOf(area); extension && !command.Compat) {
    for (const auto& [tag, data] : *extension) command.Extension[tag] = data;
    command.Size = ExtensionOffset(area);
    command.Argument = 0;
  }
  if (command.Size > CommandHeadSize) command.Data = fields.Bytes(command.Size - CommandHeadSize);
  return command.Extension.contains(EncryptionTag) ? RequestDecrypt(area, command) : nullptr;
}

const char* FrameRead(const Link& link, ByteVector bytes, RequestFrame& frame) {
  if (const char* flaw = link.HasFooter() ? DleUnwrap(bytes, link.Doubles()) : nullptr) return flaw;
  const uint32_t size = link.EnvelopeSize();
  if (bytes.size() < size + RequestRelaySize) return "too short a header";
  if (LoadU16(bytes, size - 2) != bytes.size() - size) return "a wrong length word";
  frame.Envelope.assign(bytes.begin(), bytes.begin() + size);

  Command& command = frame.Request;
  Fields fields(ByteView(bytes).subspan(link.FormOffset()));
  const uint8_t form = fields.U8();
  command.HeaderForm = static_cast<Form>(form & ~CompatFormFlag);
  command.Compat = form & CompatFormFlag;
  command.To = {fields.U8(), fields.U8(), fields.U16()};
  command.ModuleStation = fields.U8();
  // In a compatible frame the main code stands in the place of the kind, and carries the flag.
  frame.RelayKind = bytes[size];
  command.NoReply = frame.RelayKind & NoReplyFlag;
  return AreaRead(link, ByteView(bytes).subspan(size + (command.Compat ? 0 : RequestRelaySize)), command);
}

ByteVector AreaWrite(const Link& link, const Command& command, const Answer& answer) {
  Answer area;
  area.U8(command.Code >> 8 | (command.Compat ? ReplyFlag : 0)).U8(command.Code).U16(command.Serial);
  if (command.Compat) return area.U16(answer.EndCode).Bytes(answer.Data).Data;
  if (link.AccessFooter) return area.U16(2 + answer.Data.size()).Bytes(answer.Data).U16(ByteSum(answer.Data)).Data;
  area.U16(0).Bytes(answer.Data);
  if (command.Encrypted && answer.EndCode == 0) ReplyEncrypt(area.Data);
  return area.Data;
}

}  // namespace

ByteVector DleWrap(ByteView body, bool doubled) {
  ByteVector frame = {Dle, Stx};
  for (const uint8_t byte : body) frame.insert(frame.end(), doubled && byte == Dle ? 2 : 1, byte);
  Append(frame, DleFooter(body));
  return frame;
}

const char* DleUnwrap(ByteVector& frame, bool doubled) {
  if (frame.size() < 6 || frame[0] != Dle || frame[1] != Stx) return "no start mark";
  const size_t end = frame.size() - 4;
  ByteVector plain = {Dle, Stx};
  for (size_t at = 2; at < end; ++at) {
    plain.push_back(frame[at]);
    if (doubled && frame[at] == Dle && (++at == end || frame[at] != Dle)) return "a lone DLE";
  }
  if (!std::ranges::equal(DleFooter(ByteView(plain).subspan(2)), ByteView(frame).last(4))) return "a wrong footer";
  frame = plain;
  return nullptr;
}

RequestFrame RequestRead(const Link& link, ByteView wire) {
  RequestFrame frame;
  frame.Flaw = FrameRead(link, {wire.begin(), wire.end()}, frame);
  return frame;
}

ByteVector ReplyWrite(const Link& link, const RequestFrame& frame, const Answer& answer, uint8_t ethernetFlags) {
  const Command& command = frame.Request;
  Answer reply{.Data = frame.Envelope};
  if (link.CompatHead && command.HeaderForm != Form::Hmi) {
    reply.U8(command.Code >> 8 | ReplyFlag).U8(command.Code).U16(command.Serial).U16(answer.EndCode);
  } else if (!command.Compat) {
    const uint8_t kind = command.HeaderForm == Form::NetworkTest ? command.Code >> 8 : frame.RelayKind;
    reply.U16(kind | ReplyFlag).U16(ReplyRelaySize - 2).U16(answer.EndCode);
  }
  ByteVector& bytes = reply.Bytes(AreaWrite(link, command, answer)).Data;
  StoreU16(bytes, link.EnvelopeSize() - 2, bytes.size() - link.EnvelopeSize());
  if (link.Over == Medium::Ethernet) {
    bytes[0] |= ReplyFlag;
    bytes[1] = ethernetFlags;
  }
  return link.HasFooter() ? DleWrap(ByteView(bytes).subspan(2), link.Doubles()) : bytes;
}

}  // namespace ztunit::standin

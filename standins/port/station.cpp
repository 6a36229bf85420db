#include "standins/port/station.h"

#include "standins/common/hex.h"
#include "standins/port/frames.h"

namespace ztunit::standin {
namespace {

enum DirectCode : uint8_t { Query = 0x01, Take = 0x11, Release = 0x21, TakeOver = 0x22, ModelRequest = 0xFF };
enum DirectStatus : uint8_t { Free = 1, Released = 2, Taken = 3, TakenOver = 4, Held = 20 };

// A message of the link check: a zero, and a DLE frame without its sum.
ByteVector LinkMessage(const Link& link, ByteView body) {
  ByteVector message = {0};
  Append(message, DleWrap(body, link.Doubles()));
  message.resize(message.size() - 2);
  return message;
}

// A record for the board itself is granted, and its data is all zero.
constexpr size_t BoardReplySize = 40;

bool IsResend(const Command& command, const Command& earlier) {
  return command.Serial != 0 && command.Serial == earlier.Serial && command.To == earlier.To &&
         command.Text() == earlier.Text();
}

}  // namespace

std::optional<ByteVector> Station::Receive(ByteView frame, uint32_t timeOut) {
  if (std::optional<ByteVector> reply = LinkReply(frame)) return reply;

  RequestFrame request = RequestRead(Serves, frame);
  if (request.Flaw) {
    Fault(std::string("a frame with ") + request.Flaw + ": " + ToHex(frame));
    return std::nullopt;
  }
  Command& command = request.Request;
  command.TimeOut = timeOut;
  if (Logging) Commands.push_back(command);

  std::optional<Answer> answer = AnswerTo(command);
  if (!answer || command.NoReply) return std::nullopt;
  if (Mutate) Mutate(command, *answer);
  return ReplyWrite(Serves, request, *answer, ReplyFlags);
}

std::optional<Answer> Station::AnswerTo(const Command& command) {
  if (silenced_ && IsResend(command, *silenced_)) return std::nullopt;
  // Only the identification commands of a recovery come between a frame and its resend.
  if (command.Code >> 8 != 0x01) silenced_.reset();

  const std::optional<Rule> rule = RuleFor(command);
  if (rule && rule->action_) rule->action_();
  if (rule && rule->silent_) {
    silenced_ = command;
    return std::nullopt;
  }
  if (rule && rule->answer_) return rule->answer_(command);
  if (command.HeaderForm == Form::Hmi) return RelayModelReply();
  const auto system = Systems.find(command.To.Io);
  Controller& controller = SystemFor ? SystemFor(command) : system != Systems.end() ? *system->second : Plc;
  return rule && !controller.Serves(command) ? Answer() : controller.Execute(command);
}

std::optional<ByteVector> Station::LinkReply(ByteView frame) {
  constexpr size_t LinkCheckSize = 9, ProbeSize = 7, DirectRequestSize = 4;
  if (Serves.Over == Medium::Board && frame.size() < Serves.EnvelopeSize()) return ByteVector(BoardReplySize);
  if (frame.size() == DirectRequestSize && frame[0] == 0x5A) return DirectReply(frame[3]);
  if (frame.size() < ProbeSize || frame[0] != 0 || frame[1] != Dle) return std::nullopt;
  if (frame.size() == LinkCheckSize) return LinkCheckReply();
  if (frame.size() == ProbeSize) return LinkMessage(Serves, Hex("ff ff 21 00"));
  return std::nullopt;
}

ByteVector Station::LinkCheckReply() const {
  const uint16_t status = LinkStatus.value_or(Plc.Identity.ModelCode);
  ByteVector reply = LinkMessage(Serves, Answer().Bytes(Hex("ff ff fc")).U8(SpeedByte).U16(status).Data);
  if (!LinkStatus && Plc.Identity.Challenges()) Append(reply, LinkMessage(Serves, Plc.Identity.Challenge()));
  return reply;
}

// A relaying device answers the model read in its own header itself.
Answer Station::RelayModelReply() const {
  return Answer().Text(Plc.Identity.ModelName, 16).U16(Plc.Identity.ModelCode).Bytes(Hex("00*16")).U16(RelayModel);
}

ByteVector Station::DirectReply(uint8_t code) {
  Answer reply;
  reply.U8(0xDA).U16(0).U8(code);
  if (code == ModelRequest) return reply.U16(Plc.Identity.ModelCode).U16(5).Bytes(Plc.Identity.Challenge()).Data;

  const bool free = Holder == IpAddress{};
  DirectStatus status = Held;
  if (code == Query && free) status = Free;
  if (code == Take && free) status = Taken;
  if (code == Release && (free || Holder == HostAddress)) status = Released;
  if (code == TakeOver) status = TakenOver;
  if (status != Held) Holder = status == Taken ? HostAddress : IpAddress{};
  return reply.U16(status).Bytes(HostAddress).Bytes(Holder).Data;
}

}  // namespace ztunit::standin

#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "standins/controller/controller.h"
#include "standins/port/script.h"

namespace ztunit::standin {

using IpAddress = std::array<uint8_t, 4>;
constexpr IpAddress HostAddress = {192, 168, 3, 100};

// The far end of the line. It answers a link's own frames, takes commands out of theirs, and has them answered by the
// script or else by the controller.
class Station : public Script {
 public:
  // The reply, if there is one.
  std::optional<ByteVector> Receive(ByteView frame, uint32_t timeOut);

  Link Serves;
  Controller Plc;
  // Further controllers, by module I/O number. They stay the caller's.
  std::map<uint16_t, Controller*> Systems;
  // Where it is set, it chooses the controller by the whole destination instead.
  std::function<Controller&(const Command&)> SystemFor;

  bool Logging = false;
  std::vector<Command> Commands;
  // May change any answer before it is encrypted and framed.
  std::function<void(const Command&, Answer&)> Mutate;

  uint8_t SpeedByte = 0x0F;            // of the link check; 15 accepts the line as it is
  std::optional<uint16_t> LinkStatus;  // of the link check, where a relaying device answers in the controller's place
  uint16_t RelayModel = 0;             // what a relaying device says of itself
  uint8_t ReplyFlags = 0x01;           // byte 1 of Ethernet replies
  IpAddress Holder{};                  // of the direct connection; zeros while it is free

 private:
  std::optional<ByteVector> LinkReply(ByteView frame);
  ByteVector LinkCheckReply() const;
  Answer RelayModelReply() const;
  ByteVector DirectReply(uint8_t code);
  std::optional<Answer> AnswerTo(const Command& command);

  std::optional<Command> silenced_;
};

}  // namespace ztunit::standin

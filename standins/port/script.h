#pragma once

#include <functional>
#include <list>
#include <optional>

#include "standins/common/call_log.h"
#include "standins/controller/command.h"

namespace ztunit::standin {

// How a command is to be answered. With no word on that the controller answers, or for a command that it does not
// know, an empty success.
class Rule {
 public:
  // The bytes from offset 6 of the reply's command area, on every link: write the two filler bytes where the reader
  // starts at offset 8.
  Rule& Reply(std::string_view hex);
  Rule& Reply(ByteVector data);
  Rule& Reply(std::function<Answer(const Command&)> answer);
  Rule& EndCode(uint16_t endCode);
  // No reply, also not to the resends of the same frame.
  Rule& Silence();
  // Runs before the answer: to cancel, to move the clock, to change the controller.
  Rule& Run(std::function<void()> action);
  // For Expect: that many commands in a row.
  Rule& Times(uint32_t count);

  // What the command must come with.
  Rule& To(uint8_t network, uint8_t station, uint16_t io = 0x3FF);
  Rule& Within(uint32_t timeOut);

 private:
  friend class Script;
  friend class Station;

  std::string pattern_;
  uint32_t count_ = 1;
  std::function<Answer(const Command&)> answer_;
  std::function<void()> action_;
  bool silent_ = false;
  std::optional<Destination> to_;
  std::optional<uint32_t> timeOut_;
};

// Patterns are those of Matches, compared with Command::Text. At goes before Expect, and Expect before On.
class Script {
 public:
  // Commands that must come in this order; others may come between them. The next command with the pattern's code takes
  // the rule, and is a fault unless the rest matches too.
  Rule& Expect(std::string pattern);
  // Every command that matches. The latest such rule wins; On("...") accepts whatever the controller does not know.
  Rule& On(std::string pattern);
  // The n-th command from now, counted from 1, whatever it is.
  Rule& At(uint32_t n);

  // Wrong or missing commands and malformed frames since the last call.
  Lines TakeFaults();

 protected:
  std::optional<Rule> RuleFor(const Command& command);
  void Fault(std::string text);

 private:
  std::optional<Rule> Expected(const Command& command);

  std::list<Rule> expected_, standing_, counted_;
  Lines faults_;
};

}  // namespace ztunit::standin

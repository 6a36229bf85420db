#include "standins/port/script.h"

#include <utility>

#include "standins/common/hex.h"

namespace ztunit::standin {
namespace {

std::string CodePattern(const std::string& pattern) {
  const std::vector<std::string> words = Tokens(pattern);
  return words.size() < 2 || words[0] == "..." ? "..." : words[0] + ' ' + words[1] + " ...";
}

}  // namespace

Rule& Rule::Reply(std::string_view hex) { return Reply(Hex(hex)); }

Rule& Rule::Reply(ByteVector data) {
  return Reply([data = std::move(data)](const Command&) { return Answer{.Data = data}; });
}

Rule& Rule::Reply(std::function<Answer(const Command&)> answer) {
  answer_ = std::move(answer);
  return *this;
}

Rule& Rule::EndCode(uint16_t endCode) {
  return Reply([endCode](const Command&) { return Refusal(endCode); });
}

Rule& Rule::Silence() {
  silent_ = true;
  return *this;
}

Rule& Rule::Run(std::function<void()> action) {
  action_ = std::move(action);
  return *this;
}

Rule& Rule::Times(uint32_t count) {
  count_ = count;
  return *this;
}

Rule& Rule::To(uint8_t network, uint8_t station, uint16_t io) {
  to_ = {network, station, io};
  return *this;
}

Rule& Rule::Within(uint32_t timeOut) {
  timeOut_ = timeOut;
  return *this;
}

Rule& Script::Expect(std::string pattern) {
  expected_.emplace_back().pattern_ = std::move(pattern);
  return expected_.back();
}

Rule& Script::On(std::string pattern) {
  standing_.emplace_front().pattern_ = std::move(pattern);
  return standing_.front();
}

Rule& Script::At(uint32_t n) { return counted_.emplace_back().Times(n); }

Lines Script::TakeFaults() {
  for (const Rule& rule : std::exchange(expected_, {})) Fault("never sent: " + rule.pattern_);
  return std::exchange(faults_, {});
}

void Script::Fault(std::string text) { faults_.push_back(std::move(text)); }

std::optional<Rule> Script::Expected(const Command& command) {
  if (expected_.empty() || !Matches(CodePattern(expected_.front().pattern_), command.Text())) return std::nullopt;
  const Rule rule = expected_.front();
  if (--expected_.front().count_ == 0) expected_.pop_front();
  if (!Matches(rule.pattern_, command.Text())) Fault("expected " + rule.pattern_ + "\n  but sent " + command.Text());
  return rule;
}

std::optional<Rule> Script::RuleFor(const Command& command) {
  std::optional<Rule> rule = Expected(command);
  for (auto standing = standing_.begin(); !rule && standing != standing_.end(); ++standing) {
    if (Matches(standing->pattern_, command.Text())) rule = *standing;
  }
  for (Rule& counted : counted_) {
    if (--counted.count_ > 0) continue;
    // A rule that only acts leaves the answer to the others.
    const std::function<Answer(const Command&)> otherwise = rule ? rule->answer_ : nullptr;
    rule = counted;
    if (!rule->answer_) rule->answer_ = otherwise;
  }
  counted_.remove_if([](const Rule& counted) { return counted.count_ == 0; });

  if (rule && rule->to_ && rule->to_ != command.To) {
    Fault(command.Text() + "\n  went to " + command.To.Text() + ", not " + rule->to_->Text());
  }
  if (rule && rule->timeOut_ && rule->timeOut_ != command.TimeOut) {
    Fault(command.Text() + "\n  had a time-out of " + std::to_string(command.TimeOut));
  }
  return rule;
}

}  // namespace ztunit::standin

#include "standins/common/call_log.h"

#include <algorithm>
#include <utility>

namespace ztunit::standin {
namespace {

std::string_view EntryOf(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

Lines CallLog::Take(std::initializer_list<std::string_view> entries) {
  Lines lines = std::exchange(lines_, {});
  if (entries.size() > 0) {
    std::erase_if(lines, [&](const std::string& line) { return std::ranges::count(entries, EntryOf(line)) == 0; });
  }
  return lines;
}

size_t CallLog::Count(std::string_view entry) const { return std::ranges::count(lines_, entry, EntryOf); }

Result CallLog::Record(std::string_view entry, std::initializer_list<uint64_t> numbers, std::string_view rest) {
  if (Enabled) {
    std::string& line = lines_.emplace_back(entry);
    for (const uint64_t number : numbers) line.append(" ").append(std::to_string(number));
    if (!rest.empty()) line.append(" ").append(rest);
  }
  return DueFailure(entry);
}

Result CallLog::RecordRun(std::string_view entry) {
  return !lines_.empty() && lines_.back() == entry ? DueFailure(entry) : Record(entry);
}

Result CallLog::DueFailure(std::string_view entry) {
  Result due = Success;
  for (auto failure = failures_.begin(); failure != failures_.end();) {
    const bool named = failure->Entry == entry;
    const bool spent = named && failure->Countdown > 0 && --failure->Countdown == 0;
    if (named && failure->Countdown == 0) due = failure->Code;
    failure = spent ? failures_.erase(failure) : failure + 1;
  }
  return due;
}

}  // namespace ztunit::standin

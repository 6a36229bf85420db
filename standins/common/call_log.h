#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace ztunit::standin {

struct Lines : std::vector<std::string> {
  using vector::vector;
};

// What a stand-in module was asked, one line per call: the entry, numbers in decimal, bytes in hex.
class CallLog {
 public:
  // Off unless a test turns it on, so that a host can run for ever.
  bool Enabled = false;

  // Makes the n-th call of an entry from now answer `result` and do nothing else.
  void Fail(std::string entry, Result result, uint32_t n = 1) { failures_.push_back({std::move(entry), result, n}); }
  void FailAlways(std::string entry, Result result) { Fail(std::move(entry), result, 0); }
  void StopFailing() { failures_.clear(); }

  // The calls since the last Take, or those among them of the given entries.
  Lines Take(std::initializer_list<std::string_view> entries = {});
  size_t Count(std::string_view entry) const;

  // For the module: notes a call, and answers the failure that is due or Success.
  Result Record(std::string_view entry, std::initializer_list<uint64_t> numbers = {}, std::string_view rest = {});
  // The same, but a run of such calls makes one line.
  Result RecordRun(std::string_view entry);

 private:
  struct Failure {
    std::string Entry;
    Result Code;
    uint32_t Countdown;  // 0: every call
  };

  Result DueFailure(std::string_view entry);

  Lines lines_;
  std::vector<Failure> failures_;
};

}  // namespace ztunit::standin

#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "ztunit/connection.h"

namespace ztunit {

// The status record and the counting behind its percentage. Only Read may run on another thread.
struct StatusRecord {
  bool ProgressMode = false;   // whether operations report progress at all
  uint32_t ProgressCount = 0;  // requests done
  uint32_t ProgressTotal = 0;  // requests in all; 0 until the outermost operation knows
  std::atomic<uint32_t> StatusValue = 0;
  std::atomic<uint32_t> Progress = 0;

  void Initialize(uint32_t value) {
    StatusValue = value;
    Progress = 0;
    ProgressMode = true;
    ProgressCount = 0;
    ProgressTotal = 0;
  }

  UnitStatus Read() const { return {sizeof(UnitStatus), StatusValue, Progress}; }

  // Whether an announcement would count: progress is on, and no outer operation has announced its requests.
  bool Expects() const { return ProgressMode && ProgressTotal == 0; }

  // Announces an operation's requests, unless an outer operation has announced its own.
  void Expect(uint32_t requests) {
    if (Expects()) ProgressTotal = requests;
  }

  // Counts requests as done.
  void Step(uint32_t requests = 1) {
    if (!ProgressMode) return;
    ProgressCount += requests;
    Report(ProgressCount, ProgressTotal);
  }

  // Reports a share directly, for operations that do not count requests.
  void Report(uint64_t done, uint64_t total) {
    if (ProgressMode && total != 0) Progress = static_cast<uint32_t>(std::min(done, total) * 100 / total);
  }

  void Complete() {
    if (ProgressMode) Progress = 100;
  }
};

}  // namespace ztunit

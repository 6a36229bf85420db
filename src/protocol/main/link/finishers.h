// The parts of the main layer's finishers that links with a framing of their own reuse.
#pragma once

#include "protocol/main/main_unit.h"

namespace ztunit {

// The I/O number that chooses the target CPU.
uint32_t TargetIoGet(const MainUnit& unit);

// Gives that number another value for a while.
class TargetIoScope {
 public:
  TargetIoScope(MainUnit& unit, uint16_t ioNumber);
  ~TargetIoScope();
  TargetIoScope(const TargetIoScope&) = delete;
  TargetIoScope& operator=(const TargetIoScope&) = delete;

 private:
  MainUnit& unit_;
  const uint16_t moduleIoNumber_;
  const uint32_t cpuIoNumber_;
};

// What follows the header in a frame whose reply is matched, but for the doubling.
Result StampAndClose(MainUnit& unit, const RequestArea& area, uint32_t& frameLength);

// Keeps a request as it was written, in PlainFrameBuffer and Pending, so that it can be finished again.
void RequestKeep(MainUnit& unit, const RequestArea& area);

// All of FrameFinish but the serial number, the footer and the doubling. `area` grows by the entries that it adds.
Result RequestEnclose(MainUnit& unit, RequestArea& area);

// All of SpecialUnitDataFrameFinish but the footer and the doubling. `area` grows by the session's entries.
Result SpecialUnitDataEnclose(MainUnit& unit, bool replyExpected, RequestArea& area);

}  // namespace ztunit

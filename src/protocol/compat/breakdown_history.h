// The controller's history of its own failures.
#pragma once

#include "base/result.h"
#include "protocol/units.h"

namespace ztunit {

namespace breakdown_history {
constexpr uint32_t FirstWord = 9;  // of its work-device table; that word is the history's length
constexpr uint32_t HeadSize = 64;  // in front of it, so that the host gets the layout of a history file
}  // namespace breakdown_history

// Delivers the head and `bytes` bytes of the history in memory, or for a null buffer their size.
Result BreakdownHistoryImageRead(CompatUnit& unit, uint32_t bytes, uint32_t& size, void* buffer);

Result BreakdownHistoryClearSend(CompatUnit& unit, uint32_t drive);

}  // namespace ztunit

// The steps of the main layer's Open, which the other serial links rearrange.
#pragma once

#include <optional>

#include "protocol/link_check.h"
#include "protocol/main/main_unit.h"

namespace ztunit {

// The target type of a CPU behind a relaying device that passes the line through.
constexpr uint32_t PassThroughTarget = 99;

// Several stations share the line: there is no speed to agree and no handshake.
bool IsMultidrop(const OpenParameter& parameter);

// Each Open sets the request limits from its own record: what an earlier record lowered is put back first. `asked`:
// this record asks for small requests; `receiveSize`, given, is the size of a receive for it.
void SmallRequestsSettle(MainUnit& unit, bool asked, std::optional<uint32_t> receiveSize = std::nullopt);
// Lowers the limits once more for the present record, to be put back as well.
void SmallRequestsLower(MainUnit& unit);

// Takes the smaller limits for another station, settles the station number in the host's record, and keeps the
// record and its time-out.
Result OpenParameterTake(MainUnit& unit, OpenParameter& parameter);

// Allocates the buffers, leaving the PORT module closed, and writes their size into both records.
Result BuffersOpen(MainUnit& unit, OpenParameter& parameter);

Result LinkCheck(MainUnit& unit, LinkCheckReply& reply);

// Opens the PORT module at a speed that the controller takes, or leaves it closed.
Result BaudRateNegotiate(MainUnit& unit, LinkCheckReply& reply);

// The rest of Open behind BuffersOpen. After a failure the unit is closed.
using StationIdentify = Result (*)(MainUnit& unit, const LinkCheckReply& link);
Result LineOpenAndIdentify(MainUnit& unit, StationIdentify identify);

}  // namespace ztunit
